// Upgrades of the two spells, paid in vella: each raises the spell's multiplier in Game (used
// when the spell is cast) and a percent shown beside it. Spell 2 is offered from level 3 of
// weapon item 3; spell 1's lock and cast control belong to weapon item 1.
#pragma once
#include <array>
#include <type_traits>

#include "core/component.hpp"
#include "core/game.hpp"
#include "shop/components.hpp"
#include "shop/named.hpp"

namespace quir {

struct SpellRow {
  std::string_view component;
  int32_t price, priceStep;
  int32_t Game::*multiplier;  // + 1 per purchase
  int32_t percent, percentStep;
  std::string_view levelLabel, priceLabel, percentLabel;
  int32_t unlockLevelOfItem3;  // 0: the lock is not this spell's own
  std::string_view key, record;
};

inline constexpr std::array<SpellRow, 2> kSpells{{
    {"spellbuy1", 100, 100, &Game::superudardamage, 500, 100, "levelsuperudarText",
     "superudarpriceText", "procentspellText", 0, "AB", "ABave"},
    {"spellbuy2", 200, 200, &Game::moneylopata, 5, 1, "levelmoneylopataText",
     "moneylopatapriceText", "procentmoneyspellText", 3, "AC", "ACave"},
}};

constexpr const SpellRow& spell(int n) { return kSpells[static_cast<size_t>(n - 1)]; }

// The saved counters of each spell, under their game names: level, price and percent.
template <int N>
struct SpellLevel;
template <int N>
struct SpellPrice;
template <int N>
struct SpellPercent;
QUIR_NAMED_COUNTER(SpellLevel, 1, levelsuperudar, 0);
QUIR_NAMED_COUNTER(SpellPrice, 1, superudarprice, spell(1).price);
QUIR_NAMED_COUNTER(SpellPercent, 1, procentspell, spell(1).percent);
QUIR_NAMED_COUNTER(SpellLevel, 2, levelmoneylopata, 0);
QUIR_NAMED_COUNTER(SpellPrice, 2, moneylopataprice, spell(2).price);
QUIR_NAMED_COUNTER(SpellPercent, 2, procentmoneylopata, spell(2).percent);

// Spell 2's own lock, its cast control, its price panel and the vella shown on that panel.
struct SpellLock {
  Obj predupresdenie2, spell2activate, pricewtorayapanelka, moneyText4;
};
struct NoSpellLock {};

template <int N>
class SpellUpgrade : public Component,
                     public SpellLevel<N>,
                     public SpellPrice<N>,
                     public SpellPercent<N>,
                     public std::conditional_t<spell(N).unlockLevelOfItem3 != 0, SpellLock,
                                               NoSpellLock> {
 public:
  static constexpr const SpellRow& row = spell(N);
  static constexpr bool kOwnLock = row.unlockLevelOfItem3 != 0;

  using Component::Component;

  Obj levelText, priceText, percentText;

  void step();
  void OnClick();

 private:
  int32_t& level() { return this->*SpellLevel<N>::ptr(); }
  int32_t& price() { return this->*SpellPrice<N>::ptr(); }
  int32_t& percent() { return this->*SpellPercent<N>::ptr(); }
  void refreshLabels();
  void unlock();
};

template <int N>
struct Describe<SpellUpgrade<N>> : DescribeBase<SpellUpgrade<N>> {
  using Self = SpellUpgrade<N>;
  static constexpr std::string_view name = spell(N).component;
  static constexpr auto record = makeRecord<Self>(
      spell(N).key, spell(N).record, field<Self>(SpellLevel<N>::name, SpellLevel<N>::ptr()),
      field<Self>(SpellPrice<N>::name, SpellPrice<N>::ptr()),
      field<Self>(SpellPercent<N>::name, SpellPercent<N>::ptr()));
  static constexpr auto refs = [] {
    constexpr const SpellRow& r = spell(N);
    const auto labels = std::array{ref<Self>(r.levelLabel, &Self::levelText),
                                   ref<Self>(r.priceLabel, &Self::priceText),
                                   ref<Self>(r.percentLabel, &Self::percentText)};
    if constexpr (Self::kOwnLock)
      return std::array{labels[0],
                        labels[1],
                        labels[2],
                        ref<Self>("predupresdenie2", &Self::predupresdenie2),
                        ref<Self>("spell2activate", &Self::spell2activate),
                        ref<Self>("pricewtorayapanelka", &Self::pricewtorayapanelka),
                        ref<Self>("moneyText4", &Self::moneyText4)};
    else
      return labels;
  }();
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
