// Upgrades of the two spells, paid in vella: each raises the spell's multiplier in Game (used
// when the spell is cast) and a percent shown beside it. Spell 2 is offered from level 3 of
// weapon item 3; spell 1's lock and cast control belong to weapon item 1.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/player.hpp"
#include "shop/components.hpp"

namespace quir {

struct SpellRow {
  std::string_view component;
  int32_t price, priceStep;
  int32_t Player::*multiplier;  // + 1 per purchase
  int32_t percent, percentStep;
  std::string_view levelLabel, priceLabel, percentLabel;
  int32_t unlockLevelOfItem3;  // 0: the lock is not this spell's own
  std::string_view key, record;
};

inline constexpr std::array<SpellRow, 2> kSpells{{
    {"spellbuy1", 100, 100, &Player::superudardamage, 500, 100, "levelsuperudarText",
     "superudarpriceText", "procentspellText", 0, "AB", "ABave"},
    {"spellbuy2", 200, 200, &Player::moneylopata, 5, 1, "levelmoneylopataText",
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

// One spell upgrade, written once; the shell names the spell's counters and hands them over.
class SpellUpgradeBase : public Component {
 public:
  Obj levelText, priceText, percentText;

  void OnClick();

 protected:
  SpellUpgradeBase(World& w, int n, int32_t& level, int32_t& price, int32_t& percent)
      : Component(w), row_(spell(n)), level_(level), price_(price), percent_(percent) {}
  void refreshLabels();

  const SpellRow& row_;

 private:
  int32_t& level_;
  int32_t& price_;
  int32_t& percent_;
};

template <int N>
class SpellUpgrade : public SpellLevel<N>,
                     public SpellPrice<N>,
                     public SpellPercent<N>,
                     public SpellUpgradeBase {
 public:
  explicit SpellUpgrade(World& w)
      : SpellUpgradeBase(w, N, this->*SpellLevel<N>::ptr(), this->*SpellPrice<N>::ptr(),
                         this->*SpellPercent<N>::ptr()) {}

  void step() { refreshLabels(); }
};

// Spell 2 also holds its own lock, its cast control, its price panel and the vella shown on
// that panel.
class MoneySpellUpgrade final : public SpellUpgrade<2> {
 public:
  using SpellUpgrade<2>::SpellUpgrade;

  Obj predupresdenie2, spell2activate, pricewtorayapanelka, moneyText4;

  void step();
};


template <class C, int N>
struct SpellDescribe : DescribeBase<C> {
  using Self = C;
  static constexpr const SpellRow& row = spell(N);
  static constexpr std::string_view name = row.component;
  static constexpr auto record =
      makeRecord<Self>(row.key, row.record, field<Self>(SpellLevel<N>::name, SpellLevel<N>::ptr()),
                       field<Self>(SpellPrice<N>::name, SpellPrice<N>::ptr()),
                       field<Self>(SpellPercent<N>::name, SpellPercent<N>::ptr()));
  static constexpr std::array refs{ref<Self>(row.levelLabel, &Self::levelText),
                                   ref<Self>(row.priceLabel, &Self::priceText),
                                   ref<Self>(row.percentLabel, &Self::percentText)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<spellbuy1> : SpellDescribe<spellbuy1, 1> {};
template <>
struct Describe<MoneySpellUpgrade> : SpellDescribe<MoneySpellUpgrade, 2> {
  static constexpr auto refs =
      concat(SpellDescribe::refs, std::array{QR(predupresdenie2), QR(spell2activate),
                                             QR(pricewtorayapanelka), QR(moneyText4)});
};

}  // namespace quir
