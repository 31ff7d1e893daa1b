// The four passive abilities: each level adds damage per second, up to a cap. Ability 1's price
// grows; the others cost the same at every level.
#pragma once
#include <array>
#include <type_traits>

#include "core/component.hpp"
#include "shop/components.hpp"
#include "shop/currency.hpp"
#include "shop/named.hpp"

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

// The growing price of ability 1 is a saved counter of its own.
struct GrowingPrice {
  int32_t pricesecone = ability(1).price;
  Obj priceseconetext;
};
struct FixedPrice {};

template <int N>
class PassiveAbility : public Component,
                       public AbilityLevel<N>,
                       public std::conditional_t<ability(N).priceStep != 0, GrowingPrice,
                                                 FixedPrice> {
 public:
  static constexpr const AbilityRow& row = ability(N);
  static constexpr bool kGrowingPrice = row.priceStep != 0;

  using Component::Component;

  Obj levelText;

  void step();
  void OnClick();

 private:
  int32_t& level() { return this->*AbilityLevel<N>::ptr(); }
  int32_t price() const;
};

template <int N>
struct Describe<PassiveAbility<N>> : DescribeBase<PassiveAbility<N>> {
  using Self = PassiveAbility<N>;
  static constexpr std::string_view name = ability(N).component;
  static constexpr auto record = [] {
    constexpr const AbilityRow& r = ability(N);
    if constexpr (Self::kGrowingPrice)
      return makeRecord<Self>(r.key, r.record, field<Self>(AbilityLevel<N>::name, AbilityLevel<N>::ptr()),
                              field<Self>("pricesecone", &Self::pricesecone));
    else
      return makeRecord<Self>(r.key, r.record, field<Self>(AbilityLevel<N>::name, AbilityLevel<N>::ptr()));
  }();
  static constexpr auto refs = [] {
    const auto level = ref<Self>(ability(N).levelLabel, &Self::levelText);
    if constexpr (Self::kGrowingPrice)
      return std::array{level, ref<Self>("priceseconetext", &Self::priceseconetext)};
    else
      return std::array{level};
  }();
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
