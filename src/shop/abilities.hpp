// The four passive abilities: each level adds damage per second, up to a cap. Ability 1's price
// grows; the others cost the same at every level.
#pragma once
#include <array>

#include "core/component.hpp"
#include "shop/components.hpp"
#include "shop/currency.hpp"

namespace quir {

struct AbilityRow {
  std::string_view component;
  Currency currency;
  int32_t price;      // ability 1: the first price, raised by priceStep at every purchase
  int32_t priceStep;  // 0: the price is fixed
  int32_t cap;
  int32_t damageSec;  // added to passivedamage.damage_sec per level
  std::string_view levelLabel, capText;
  std::string_view key, record;
};

inline constexpr std::array<AbilityRow, 4> kAbilities{{
    {"buysec1", Currency::Vella, 100, 100, 30, 4, "lvlupTextsec", "/30 UP", "KV",
     "Kave"},
    {"buysec2", Currency::Crystals, 5, 0, 200, 3, "lvlupTextsec", "/200 UP", "LV",
     "Lave"},
    {"buysec3", Currency::Vella, 1000, 0, 10, 2, "lvlupTextsec1", "/10 UP", "MV",
     "Mave"},
    {"buysec4", Currency::Crystals, 20, 0, 30, 15, "lvlupTextsec", "/30 UP", "NV",
     "Nave"},
}};

constexpr const AbilityRow& ability(int n) { return kAbilities[static_cast<size_t>(n - 1)]; }

// The level of each ability, under its game name; it starts at 0.
template <int N>
struct AbilityLevel;
QUIR_NAMED_COUNTER(AbilityLevel, 1, lvlupsecone, 0);
QUIR_NAMED_COUNTER(AbilityLevel, 2, lvlupsectwo, 0);
QUIR_NAMED_COUNTER(AbilityLevel, 3, lvlupsecthree, 0);
QUIR_NAMED_COUNTER(AbilityLevel, 4, lvlupsecfo, 0);

// One passive ability, written once; the shell names the ability's level and hands it over.
class PassiveAbilityBase : public Component {
 public:
  Obj levelText;

  void step();
  void OnClick() { buy(row_.price); }

 protected:
  PassiveAbilityBase(World& w, int n, int32_t& level)
      : Component(w), row_(ability(n)), level_(level) {}
  // A level for `cost`; true when it was bought.
  bool buy(int32_t cost);

  const AbilityRow& row_;

 private:
  int32_t& level_;
};

template <int N>
class PassiveAbility : public AbilityLevel<N>, public PassiveAbilityBase {
 public:
  explicit PassiveAbility(World& w) : PassiveAbilityBase(w, N, this->*AbilityLevel<N>::ptr()) {}
};

// Ability 1's price grows: a saved counter of its own.
class GrowingAbility final : public PassiveAbility<1> {
 public:
  using PassiveAbility<1>::PassiveAbility;

  int32_t pricesecone = ability(1).price;
  Obj priceseconetext;

  void step();
  void OnClick();
};


template <class C, int N>
struct AbilityDescribe : DescribeBase<C> {
  using Self = C;
  static constexpr const AbilityRow& row = ability(N);
  static constexpr std::string_view name = row.component;
  static constexpr auto kLevel = field<Self>(AbilityLevel<N>::name, AbilityLevel<N>::ptr());
  static constexpr auto record = makeRecord<Self>(row.key, row.record, kLevel);
  static constexpr std::array refs{ref<Self>(row.levelLabel, &Self::levelText)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<PassiveAbility<N>> : AbilityDescribe<PassiveAbility<N>, N> {};
template <>
struct Describe<GrowingAbility> : AbilityDescribe<GrowingAbility, 1> {
  static constexpr auto record = makeRecord<Self>(row.key, row.record, kLevel, QF(pricesecone));
  static constexpr auto refs = concat(AbilityDescribe::refs, std::array{QR(priceseconetext)});
};

}  // namespace quir
