// The shop's part of what core asks: the tutorial's end moves the first weapon's tutorial on;
// the first passive-damage ability's level completes an achievement; the weapon items' prices
// and labels under the names Game's record and labels give them.
#include <array>

#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "shop/abilities.hpp"
#include "shop/weapons.hpp"

namespace quir {

void endFirstWeaponTutorial(World& w) { w.get<buy1>().proshlapokupka = 2; }

int32_t firstPassiveAbilityLevel(World& w) { return w.get<buysec1>().lvlupsecone; }

namespace {

template <class List>
struct ItemsOf;
template <class... Item>
struct ItemsOf<TypeList<Item...>> {
  static constexpr std::array<WeaponItemBase& (*)(World&), sizeof...(Item)> at{
      +[](World& w) -> WeaponItemBase& { return w.get<Item>(); }...};
};

// Their prices came into the record after the others': a record older than them reads them as 0.
constexpr std::array kRepairedItems{17, 18, 19};

}  // namespace

WeaponItemBase& weaponItem(World& w, int n) {
  return ItemsOf<WeaponItems>::at[static_cast<size_t>(n - 1)](w);
}

int32_t& weaponPrice(World& w, int item) { return weaponItem(w, item).price; }
Obj& weaponPriceLabel(World& w, int item) { return weaponItem(w, item).priceText; }
Obj& weaponNameLabel(World& w, int item) { return weaponItem(w, item).nameText; }
std::string_view weaponPriceName(int item) { return weapon(item).priceName; }
std::string_view weaponPriceLabelName(int item) { return weapon(item).priceLabel; }
std::string_view weaponNameLabelName(int item) { return weapon(item).nameLabel; }

void repairWeaponPrices(World& w) {
  for (const int n : kRepairedItems) {
    int32_t& price = weaponItem(w, n).price;
    if (price < 1) price = weapon(n).firstPrice;
  }
}

void writeWeaponNames(World& w, bool russian) {
  for (int n = 1; n <= kWeaponCount; ++n) {
    const WeaponRow& row = weapon(n);
    if (row.named()) weaponItem(w, n).nameText.setText(russian ? row.nameRu : row.nameEn);
  }
}

}  // namespace quir
