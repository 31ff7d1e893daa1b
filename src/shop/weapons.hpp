// The weapon shop: one family, one row per item. Each purchase adds the item's damage to the tap
// (the upper items also to damage per second), raises its level and its price. Prices live in
// Game; levels in the items. Vella items keep their level across restarts, crystal items not.
#pragma once
#include <array>
#include <utility>

#include "core/component.hpp"
#include "core/game.hpp"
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
  Currency currency;
  int32_t Game::*price;
  Growth growth;
  int32_t step;            // the price's growth for Growth::Steps
  int32_t damage;          // added to Game.damage
  int32_t damageSec;       // added to passivedamage.damage_sec
  bool priceInThousands;   // the price label reads "310K" whatever the price
  std::string_view levelLabel;
  Obj Game::*priceLabel;
  std::string_view key, record;  // empty key: the level is not kept across restarts
  bool sound;                    // a PlayAudio for the button
  // The item's name in the shop, in Russian and English, where Game holds a label for it. The
  // spaces inside and at the end are part of the names: the item level follows.
  Obj Game::*nameLabel = nullptr;
  std::string_view nameRu = {}, nameEn = {};
  bool refreshesMoney = false;  // a purchase writes the vella label again

  constexpr bool saved() const { return !key.empty(); }
};

inline constexpr auto kWeapons = std::to_array<WeaponRow>({
    {"buy1", Currency::Vella, &Game::price1, Growth::Doubles, 0, 1, 0, false,
     "levelitemText", &Game::price1Text, "AV", "Aave", true,
     &Game::shop_item_1, "Меч Вентрела Lv.", "Ventrel Sword Lv."},
    {"buy2", Currency::Vella, &Game::price222, Growth::Steps, 50, 2, 0, false,
     "levelitemText222", &Game::price2Text22, "BV", "Bave", true,
     &Game::shop_item_2, "Ольмар Lv. ", "Olmar Lv. "},
    {"buy3", Currency::Vella, &Game::price333, Growth::Steps, 150, 5, 0, false,
     "levelitemText333", &Game::price3Text33, "CV", "Cave", true,
     &Game::shop_item_3, "Копьё Вентрела Lv. ", "Ventrel Lance Lv. ", true},
    {"buy4", Currency::Vella, &Game::price444, Growth::Steps, 450, 15, 0, false,
     "levelitemText444", &Game::price4Text44, "EV", "Eave", true,
     &Game::shop_item_4, "Лук Сеттры Lv. ", "Settra Bow Lv. "},
    {"buy5", Currency::Vella, &Game::price555, Growth::Steps, 1350, 33, 0, false,
     "levelitemText555", &Game::price5Text55, "FV", "Fave", true,
     &Game::shop_item_5, "Хримвальд Lv. ", "Hrimvald Lv. "},
    {"buy6", Currency::Vella, &Game::price666, Growth::Steps, 4050, 70, 0, false,
     "levelitemText666", &Game::price6Text66, "GV", "Gave", true,
     &Game::shop_item_6, "Сказ   Ундрела             Lv. ", "Undrel Tale             Lv. "},
    {"buy7", Currency::Vella, &Game::price777, Growth::Steps, 12150, 148, 0, false,
     "levelitemText777", &Game::price7Text77, "HV", "Have", true,
     &Game::shop_item_7, "Меч Дарсии Lv. ", "Darsian Greatsword Lv. "},
    {"buy8crys", Currency::Crystals, &Game::price888, Growth::Doubles, 0, 30, 0, false,
     "levelitemText888", &Game::price8Text88, "", "", true,
     &Game::shop_item_8, "Лук Дарсии Lv. ", "Darsian Bow Lv. "},
    {"buy9", Currency::Vella, &Game::price999, Growth::Steps, 36450, 305, 0, false,
     "levelitemText999", &Game::price9Text99, "IV", "Iave", true,
     &Game::shop_item_9, "Меч Кайры Lv. ", "Kaira Sword Lv. "},
    {"buy10", Currency::Vella, &Game::price10, Growth::Steps, 100000, 625, 0, false,
     "levelitemText10", &Game::price10Text10, "JV", "Jave", true,
     &Game::shop_item_10, "Меч Вендрала Lv. ", "Wendral's Sword Lv. "},
    {"buy11", Currency::Crystals, &Game::price11, Growth::Doubles, 0, 50, 0, false,
     "levelitemText11", &Game::price11Text11, "", "", false,
     &Game::shop_item_11, "Осколки Кайры Lv. ", "Kaira Fragments Lv. "},
    {"buy12", Currency::Crystals, &Game::price12, Growth::Doubles, 0, 80, 0, false,
     "levelitemText12", &Game::price12Text12, "", "", false,
     &Game::shop_item_12, "Погибель Фенры Lv. ", "Fenra's Bane Lv. "},
    {"buy13", Currency::Crystals, &Game::price13, Growth::Doubles, 0, 120, 0, false,
     "levelitemText13", &Game::price13Text13, "", "", false},
    {"buy14", Currency::Crystals, &Game::price14, Growth::Doubles, 0, 245, 0, false,
     "levelitemText14", &Game::price14Text14, "", "", false},
    {"buy15", Currency::Vella, &Game::price15, Growth::Steps, 310000, 1200, 400, true,
     "levelitemText15", &Game::price15Text15, "KEK", "KEKave", true},
    {"buy16", Currency::Vella, &Game::price16, Growth::Steps, 925000, 2500, 810, true,
     "levelitemText16", &Game::price16Text16, "KEKK", "KEKKave", true},
    {"buy17", Currency::Vella, &Game::price17, Growth::Steps, 2700000, 5100, 1650, true,
     "levelitemText17", &Game::price17Text17, "SDD", "SDDave", true},
    {"buy18", Currency::Vella, &Game::price18, Growth::Steps, 8100000, 10300, 3700, true,
     "levelitemText18", &Game::price18Text18, "GDD", "GDDave", true},
    {"buy19", Currency::Vella, &Game::price19, Growth::Steps, 24300000, 31000, 11100, true,
     "levelitemText19", &Game::price19Text19, "XDD", "XDDave", true},
});

constexpr const WeaponRow& weapon(int n) { return kWeapons[static_cast<size_t>(n - 1)]; }

// The level of each item, under its game name; it starts at 0.
template <int N>
struct WeaponLevel;
QUIR_NAMED_COUNTER(WeaponLevel, 1, levelitem1, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 2, levelitem2, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 3, levelitem3, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 4, levelitem4, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 5, levelitem5, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 6, levelitem6, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 7, levelitem7, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 8, levelitem8, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 9, levelitem9, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 10, levelitem10, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 11, levelitem11, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 12, levelitem12, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 13, levelitem13, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 14, levelitem14, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 15, levelitem15, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 16, levelitem16, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 17, levelitem17, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 18, levelitem18, 0);
QUIR_NAMED_COUNTER(WeaponLevel, 19, levelitem19, 0);

// One weapon item, written once; the shell names the item's level counter and hands it over.
class WeaponItemBase : public Component {
 public:
  Obj levelText;

  void OnClick();
  void PlayAudio(std::string_view clip);

 protected:
  WeaponItemBase(World& w, int n, int32_t& level) : Component(w), row_(weapon(n)), level_(level) {}
  void refreshLabels();

 private:
  void raisePrice(int32_t& price) const;
  void writeLabelsAfterPurchase();

  const WeaponRow& row_;
  int32_t& level_;
};

template <int N>
class WeaponItem final : public WeaponLevel<N>, public WeaponItemBase {
 public:
  explicit WeaponItem(World& w) : WeaponItemBase(w, N, this->*WeaponLevel<N>::ptr()) {}

  // Only the vella items refresh their labels every step; the crystal items write theirs at a
  // purchase.
  void step()
    requires(weapon(N).saved())
  {
    refreshLabels();
  }
};

// Item 1 also carries the tutorial step and the controls of spell 1, which it unlocks.
class TutorialWeapon final : public WeaponLevel<1>, public WeaponItemBase {
 public:
  explicit TutorialWeapon(World& w) : WeaponItemBase(w, 1, levelitem1) {}

  // 0 at first; 1 once its buy button was pressed (bought or not); 2 after the tutorial.
  int32_t proshlapokupka = 0;
  Obj predupresdenie;  // spell 1 is locked
  Obj superudarprice;  // spell 1's upgrade, offered from level 5
  Obj spellactive;     // spell 1's cast control, offered from level 5
  Obj otklpodskaska, wklpodskaska;  // tutorial hint, off and on

  void step();
  void OnClick();
};


static_assert(static_cast<int>(kWeapons.size()) == kWeaponCount,
              "shop/components.hpp counts the rows of kWeapons");

// What every weapon item declares, under its row's names.
template <class C, int N>
struct WeaponDescribe : DescribeBase<C> {
  using Self = C;
  static constexpr const WeaponRow& row = weapon(N);
  static constexpr std::string_view name = row.component;
  static constexpr auto kLevel = field<Self>(WeaponLevel<N>::name, WeaponLevel<N>::ptr());
  static constexpr std::array refs{ref<Self>(row.levelLabel, &Self::levelText)};
  static constexpr auto handlers = [] {
    if constexpr (row.sound)
      return std::array{QH(OnClick), QH(PlayAudio)};
    else
      return std::array{QH(OnClick)};
  }();
};

// A vella item keeps its level in its record; a crystal item's level is a plain field.
template <int N>
struct Describe<WeaponItem<N>> : WeaponDescribe<WeaponItem<N>, N> {
  using D = WeaponDescribe<WeaponItem<N>, N>;
  static constexpr std::array fields{D::kLevel};
};
template <int N>
  requires(weapon(N).saved())
struct Describe<WeaponItem<N>> : WeaponDescribe<WeaponItem<N>, N> {
  using D = WeaponDescribe<WeaponItem<N>, N>;
  static constexpr auto record = makeRecord<WeaponItem<N>>(D::row.key, D::row.record, D::kLevel);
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
