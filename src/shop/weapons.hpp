// The weapon shop: one family, one row per item. Each purchase adds the item's damage to the tap
// (the upper items also to damage per second), raises its level and its price. The items keep
// both; vella items keep their level across restarts, crystal items not (the prices of items 1
// to 19 are Game's counters in the old layout, under the names their rows give).
#pragma once
#include <array>
#include <utility>

#include "core/component.hpp"
#include "core/typelist.hpp"
#include "shop/components.hpp"
#include "shop/currency.hpp"

namespace quir {

enum class Growth {
  Doubles,  // the price doubles at every purchase
  Steps,    // the price grows by its first price at every purchase
};

struct WeaponRow {
  std::string_view component;
  // The stored name of the price and the scene names of the price label and of the name label
  // (none: the scene has no name label for it).
  std::string_view priceName, priceLabel, nameLabel;
  Currency currency;
  int32_t firstPrice;
  Growth growth;
  int32_t step;            // the price's growth for Growth::Steps
  int32_t damage;          // added to Game.damage
  int32_t damageSec;       // added to passivedamage.damage_sec
  bool priceInThousands;   // the price label reads "310K" whatever the price
  std::string_view level, levelLabel;  // the names of the item's level and of its label
  std::string_view key, record;  // empty key: the level is not kept across restarts
  bool sound;                    // a PlayAudio for the button
  // The item's name in the shop, in Russian and English, where the scene has a label for it.
  // The spaces inside and at the end are part of the names: the item level follows.
  std::string_view nameRu = {}, nameEn = {};
  bool refreshesMoney = false;  // a purchase writes the vella label again

  constexpr bool saved() const { return !key.empty(); }
  constexpr bool named() const { return !nameRu.empty(); }
};

inline constexpr auto kWeapons = std::to_array<WeaponRow>({
    {"buy1", "price1", "price1Text", "shop_item_1",
     Currency::Vella, 2, Growth::Doubles, 0, 1, 0, false,
     "levelitem1", "levelitemText", "AV", "Aave", true,
     "Меч Вентрела Lv.", "Ventrel Sword Lv."},
    {"buy2", "price222", "price2Text22", "shop_item_2",
     Currency::Vella, 50, Growth::Steps, 50, 2, 0, false,
     "levelitem2", "levelitemText222", "BV", "Bave", true,
     "Ольмар Lv. ", "Olmar Lv. "},
    {"buy3", "price333", "price3Text33", "shop_item_3",
     Currency::Vella, 150, Growth::Steps, 150, 5, 0, false,
     "levelitem3", "levelitemText333", "CV", "Cave", true,
     "Копьё Вентрела Lv. ", "Ventrel Lance Lv. ", true},
    {"buy4", "price444", "price4Text44", "shop_item_4",
     Currency::Vella, 450, Growth::Steps, 450, 15, 0, false,
     "levelitem4", "levelitemText444", "EV", "Eave", true,
     "Лук Сеттры Lv. ", "Settra Bow Lv. "},
    {"buy5", "price555", "price5Text55", "shop_item_5",
     Currency::Vella, 1350, Growth::Steps, 1350, 33, 0, false,
     "levelitem5", "levelitemText555", "FV", "Fave", true,
     "Хримвальд Lv. ", "Hrimvald Lv. "},
    {"buy6", "price666", "price6Text66", "shop_item_6",
     Currency::Vella, 4050, Growth::Steps, 4050, 70, 0, false,
     "levelitem6", "levelitemText666", "GV", "Gave", true,
     "Сказ   Ундрела             Lv. ", "Undrel Tale             Lv. "},
    {"buy7", "price777", "price7Text77", "shop_item_7",
     Currency::Vella, 12150, Growth::Steps, 12150, 148, 0, false,
     "levelitem7", "levelitemText777", "HV", "Have", true,
     "Меч Дарсии Lv. ", "Darsian Greatsword Lv. "},
    {"buy8crys", "price888", "price8Text88", "shop_item_8",
     Currency::Crystals, 25, Growth::Doubles, 0, 30, 0, false,
     "levelitem8", "levelitemText888", "", "", true,
     "Лук Дарсии Lv. ", "Darsian Bow Lv. "},
    {"buy9", "price999", "price9Text99", "shop_item_9",
     Currency::Vella, 36450, Growth::Steps, 36450, 305, 0, false,
     "levelitem9", "levelitemText999", "IV", "Iave", true,
     "Меч Кайры Lv. ", "Kaira Sword Lv. "},
    {"buy10", "price10", "price10Text10", "shop_item_10",
     Currency::Vella, 100000, Growth::Steps, 100000, 625, 0, false,
     "levelitem10", "levelitemText10", "JV", "Jave", true,
     "Меч Вендрала Lv. ", "Wendral's Sword Lv. "},
    {"buy11", "price11", "price11Text11", "shop_item_11",
     Currency::Crystals, 50, Growth::Doubles, 0, 50, 0, false,
     "levelitem11", "levelitemText11", "", "", false,
     "Осколки Кайры Lv. ", "Kaira Fragments Lv. "},
    {"buy12", "price12", "price12Text12", "shop_item_12",
     Currency::Crystals, 75, Growth::Doubles, 0, 80, 0, false,
     "levelitem12", "levelitemText12", "", "", false,
     "Погибель Фенры Lv. ", "Fenra's Bane Lv. "},
    {"buy13", "price13", "price13Text13", "",
     Currency::Crystals, 100, Growth::Doubles, 0, 120, 0, false,
     "levelitem13", "levelitemText13", "", "", false},
    {"buy14", "price14", "price14Text14", "",
     Currency::Crystals, 200, Growth::Doubles, 0, 245, 0, false,
     "levelitem14", "levelitemText14", "", "", false},
    {"buy15", "price15", "price15Text15", "",
     Currency::Vella, 310000, Growth::Steps, 310000, 1200, 400, true,
     "levelitem15", "levelitemText15", "KEK", "KEKave", true},
    {"buy16", "price16", "price16Text16", "",
     Currency::Vella, 925000, Growth::Steps, 925000, 2500, 810, true,
     "levelitem16", "levelitemText16", "KEKK", "KEKKave", true},
    {"buy17", "price17", "price17Text17", "",
     Currency::Vella, 2700000, Growth::Steps, 2700000, 5100, 1650, true,
     "levelitem17", "levelitemText17", "SDD", "SDDave", true},
    {"buy18", "price18", "price18Text18", "",
     Currency::Vella, 8100000, Growth::Steps, 8100000, 10300, 3700, true,
     "levelitem18", "levelitemText18", "GDD", "GDDave", true},
    {"buy19", "price19", "price19Text19", "",
     Currency::Vella, 24300000, Growth::Steps, 24300000, 31000, 11100, true,
     "levelitem19", "levelitemText19", "XDD", "XDDave", true},
});

constexpr const WeaponRow& weapon(int n) { return kWeapons[static_cast<size_t>(n - 1)]; }

// Items 1 to 19 keep their prices and labels where the old layout put them, in Game's record and
// labels (core/player.hpp, core/game.hpp name each of them); a later item keeps its price in its
// own record and its labels under its own component's name.
inline constexpr int kItemsInGameRecord = 19;

// One weapon item, written once for every row: its level, its price and its labels.
class WeaponItemBase : public Component {
 public:
  int32_t level = 0;
  int32_t price;
  Obj levelText;
  Obj priceText;  // bound under the row's names: Game's ("price2Text22") in the old layout
  Obj nameText;   // the same, for the items the scene names ("shop_item_2")

  void OnClick();
  void PlayAudio(std::string_view clip);

 protected:
  WeaponItemBase(World& w, int n) : Component(w), price(weapon(n).firstPrice), row_(weapon(n)) {}
  void refreshLabels();

 private:
  void raisePrice();
  void writeLabelsAfterPurchase();

  const WeaponRow& row_;
};

template <int N>
class WeaponItem final : public WeaponItemBase {
 public:
  explicit WeaponItem(World& w) : WeaponItemBase(w, N) {}

  // Only the vella items refresh their labels every step; the crystal items write theirs at a
  // purchase.
  void step()
    requires(weapon(N).saved())
  {
    refreshLabels();
  }
};

// Item 1 also carries the tutorial step and the controls of spell 1, which it unlocks.
class TutorialWeapon final : public WeaponItemBase {
 public:
  explicit TutorialWeapon(World& w) : WeaponItemBase(w, 1) {}

  // 0 at first; 1 once its buy button was pressed (bought or not); 2 after the tutorial.
  int32_t proshlapokupka = 0;
  Obj predupresdenie;  // spell 1 is locked
  Obj superudarprice;  // spell 1's upgrade, offered from level 5
  Obj spellactive;     // spell 1's cast control, offered from level 5
  Obj otklpodskaska, wklpodskaska;  // tutorial hint, off and on

  void step();
  void OnClick();
};

// Item N of the table, whichever component it is; Game's record and labels reach the prices and
// labels through it (core/upcalls.hpp).
WeaponItemBase& weaponItem(World& w, int n);

// The World's list of components is built from names only and cannot read this table, so the
// count is written there by hand: a row added here without it stops the build.
static_assert(static_cast<int>(kWeapons.size()) == kWeaponCount,
              "kWeaponCount (shop/components.hpp) must equal the rows of kWeapons "
              "(shop/weapons.hpp): count the new row there too");

// What every weapon item declares, under its row's names.
template <class C, int N>
struct WeaponDescribe : DescribeBase<C> {
  using Self = C;
  static constexpr const WeaponRow& row = weapon(N);
  static constexpr std::string_view name = row.component;
  static constexpr bool ownNames = N > kItemsInGameRecord;
  static constexpr auto kLevel = field<Self>(row.level, &Self::level);
  static constexpr auto kPrice = field<Self>(row.priceName, &Self::price);
  static constexpr auto refs = [] {
    constexpr auto level = ref<Self>(row.levelLabel, &Self::levelText);
    if constexpr (!ownNames)
      return std::array{level};
    else if constexpr (row.nameLabel.empty())
      return std::array{level, ref<Self>(row.priceLabel, &Self::priceText)};
    else
      return std::array{level, ref<Self>(row.priceLabel, &Self::priceText),
                        ref<Self>(row.nameLabel, &Self::nameText)};
  }();
  static constexpr auto handlers = [] {
    if constexpr (row.sound)
      return std::array{QH(OnClick), QH(PlayAudio)};
    else
      return std::array{QH(OnClick)};
  }();
};

// A vella item keeps its level in its record; a crystal item's level is a plain field.
// An item past the old layout has its price beside its level.
template <int N>
struct Describe<WeaponItem<N>> : WeaponDescribe<WeaponItem<N>, N> {
  using D = WeaponDescribe<WeaponItem<N>, N>;
  static constexpr auto fields = [] {
    if constexpr (D::ownNames)
      return std::array{D::kLevel, D::kPrice};
    else
      return std::array{D::kLevel};
  }();
};
template <int N>
  requires(weapon(N).saved())
struct Describe<WeaponItem<N>> : WeaponDescribe<WeaponItem<N>, N> {
  using D = WeaponDescribe<WeaponItem<N>, N>;
  static constexpr auto record = [] {
    if constexpr (D::ownNames)
      return makeRecord<WeaponItem<N>>(D::row.key, D::row.record, D::kLevel, D::kPrice);
    else
      return makeRecord<WeaponItem<N>>(D::row.key, D::row.record, D::kLevel);
  }();
};

template <>
struct Describe<TutorialWeapon> : WeaponDescribe<TutorialWeapon, 1> {
  static constexpr auto record = makeRecord<Self>(row.key, row.record, kLevel, QF(proshlapokupka));
  static constexpr auto refs =
      concat(WeaponDescribe::refs,
             std::array{QR(predupresdenie), QR(superudarprice), QR(spellactive),
                        QR(otklpodskaska), QR(wklpodskaska)});
};

}  // namespace quir
