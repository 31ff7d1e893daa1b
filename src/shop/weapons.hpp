// The weapon shop: nineteen items, one family. Each purchase adds the item's damage to the tap
// (the five upper items also to damage per second), raises its level and its price. Prices live
// in Game; levels in the items. Vella items keep their level across restarts, crystal items not.
#pragma once
#include <array>
#include <type_traits>

#include "core/component.hpp"
#include "core/game.hpp"
#include "shop/components.hpp"
#include "shop/currency.hpp"
#include "shop/named.hpp"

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
};

inline constexpr std::array<WeaponRow, 19> kWeapons{{
    {"buy1", Currency::Vella, &Game::price1, Growth::Doubles, 0, 1, 0, false,
     "levelitemText", &Game::price1Text, "AV", "Aave", true},
    {"buy2", Currency::Vella, &Game::price222, Growth::Steps, 50, 2, 0, false,
     "levelitemText222", &Game::price2Text22, "BV", "Bave", true},
    {"buy3", Currency::Vella, &Game::price333, Growth::Steps, 150, 5, 0, false,
     "levelitemText333", &Game::price3Text33, "CV", "Cave", true},
    {"buy4", Currency::Vella, &Game::price444, Growth::Steps, 450, 15, 0, false,
     "levelitemText444", &Game::price4Text44, "EV", "Eave", true},
    {"buy5", Currency::Vella, &Game::price555, Growth::Steps, 1350, 33, 0, false,
     "levelitemText555", &Game::price5Text55, "FV", "Fave", true},
    {"buy6", Currency::Vella, &Game::price666, Growth::Steps, 4050, 70, 0, false,
     "levelitemText666", &Game::price6Text66, "GV", "Gave", true},
    {"buy7", Currency::Vella, &Game::price777, Growth::Steps, 12150, 148, 0, false,
     "levelitemText777", &Game::price7Text77, "HV", "Have", true},
    {"buy8crys", Currency::Crystals, &Game::price888, Growth::Doubles, 0, 30, 0, false,
     "levelitemText888", &Game::price8Text88, "", "", true},
    {"buy9", Currency::Vella, &Game::price999, Growth::Steps, 36450, 305, 0, false,
     "levelitemText999", &Game::price9Text99, "IV", "Iave", true},
    {"buy10", Currency::Vella, &Game::price10, Growth::Steps, 100000, 625, 0, false,
     "levelitemText10", &Game::price10Text10, "JV", "Jave", true},
    {"buy11", Currency::Crystals, &Game::price11, Growth::Doubles, 0, 50, 0, false,
     "levelitemText11", &Game::price11Text11, "", "", false},
    {"buy12", Currency::Crystals, &Game::price12, Growth::Doubles, 0, 80, 0, false,
     "levelitemText12", &Game::price12Text12, "", "", false},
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
}};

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

// Item 1 also carries the tutorial step and the controls of spell 1, which it unlocks.
struct TutorialItemState {
  // 0 at first; 1 once its buy button was pressed (bought or not); 2 after the tutorial.
  int32_t proshlapokupka = 0;
  Obj predupresdenie;  // spell 1 is locked
  Obj superudarprice;  // spell 1's upgrade, offered from level 5
  Obj spellactive;     // spell 1's cast control, offered from level 5
  Obj otklpodskaska, wklpodskaska;  // tutorial hint, off and on
};
struct NoItemState {};

template <int N>
class WeaponItem : public Component,
                   public WeaponLevel<N>,
                   public std::conditional_t<N == 1, TutorialItemState, NoItemState> {
 public:
  static constexpr const WeaponRow& row = weapon(N);
  static constexpr bool kSaved = !row.key.empty();

  using Component::Component;

  Obj levelText;

  // Only the vella items refresh their labels every step; the crystal items write theirs at a
  // purchase.
  void step()
    requires kSaved
  {
    refreshLabels();
  }
  void OnClick();
  void PlayAudio(std::string_view clip);

 private:
  int32_t& level() { return this->*WeaponLevel<N>::ptr(); }
  void refreshLabels();
  void raisePrice(int32_t& price) const;
  void writeLabelsAfterPurchase();
  void offerSpellAndHint();
};

// The record of a vella item: its level (item 1: then its tutorial step). Crystal items have none.
template <int N>
struct WeaponRecord {};
template <int N>
  requires(WeaponItem<N>::kSaved)
struct WeaponRecord<N> {
  using Self = WeaponItem<N>;
  static constexpr auto record = [] {
    constexpr const WeaponRow& r = weapon(N);
    constexpr auto level = field<Self>(WeaponLevel<N>::name, WeaponLevel<N>::ptr());
    if constexpr (N == 1)
      return makeRecord<Self>(r.key, r.record, level,
                              field<Self>("proshlapokupka", &Self::proshlapokupka));
    else
      return makeRecord<Self>(r.key, r.record, level);
  }();
};

template <int N>
struct Describe<WeaponItem<N>> : DescribeBase<WeaponItem<N>>, WeaponRecord<N> {
  using Self = WeaponItem<N>;
  static constexpr std::string_view name = weapon(N).component;
  static constexpr auto fields = [] {
    if constexpr (Self::kSaved)
      return std::array<Field<Self>, 0>{};
    else
      return std::array{field<Self>(WeaponLevel<N>::name, WeaponLevel<N>::ptr())};
  }();
  static constexpr auto refs = [] {
    const auto level = ref<Self>(weapon(N).levelLabel, &Self::levelText);
    if constexpr (N == 1)
      return std::array{level, ref<Self>("predupresdenie", &Self::predupresdenie),
                        ref<Self>("superudarprice", &Self::superudarprice),
                        ref<Self>("spellactive", &Self::spellactive),
                        ref<Self>("otklpodskaska", &Self::otklpodskaska),
                        ref<Self>("wklpodskaska", &Self::wklpodskaska)};
    else
      return std::array{level};
  }();
  static constexpr auto handlers = [] {
    if constexpr (weapon(N).sound)
      return std::array{handler<Self>("OnClick", &Self::OnClick),
                        handler<Self>("PlayAudio", &Self::PlayAudio)};
    else
      return std::array{handler<Self>("OnClick", &Self::OnClick)};
  }();
};

}  // namespace quir
