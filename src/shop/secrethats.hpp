// Five secret hats sold for gems. A purchase adds a hat to the loot inventory and marks it owned;
// the hat's damage bonus follows from that mark. The buy button goes once a hat is held.
#pragma once
#include <array>
#include <type_traits>

#include "core/component.hpp"
#include "core/game.hpp"
#include "loot/chests.hpp"
#include "shop/components.hpp"
#include "shop/currency.hpp"

namespace quir {

struct SecretHatRow {
  std::string_view component;
  int32_t gems;
  int32_t openloot1::*counter;
  int32_t Game::*owned;
  std::string_view button;
  bool showsGems;  // its label shows the gem stock
};

inline constexpr std::array<SecretHatRow, 5> kSecretHats{{
    {"buysecr1", 10, &openloot1::counthat1, &Game::hat1active, "buybut1", false},
    {"buysecr2", 20, &openloot1::counthat2, &Game::hat2active, "buybut2", false},
    {"buysecr3", 30, &openloot1::counthat3, &Game::hat3active, "buybut3", false},
    {"buysecr4", 40, &openloot1::counthat4, &Game::hat4active, "buybut4", false},
    {"buysecr5", 60, &openloot1::counthat5, &Game::hat5active, "buybut5", true},
}};

constexpr const SecretHatRow& secretHat(int n) {
  return kSecretHats[static_cast<size_t>(n - 1)];
}

struct GemStockLabel {
  Obj almascountext;
};
struct NoGemStockLabel {};

template <int N>
class SecretHat : public Component,
                  public std::conditional_t<secretHat(N).showsGems, GemStockLabel,
                                            NoGemStockLabel> {
 public:
  static constexpr const SecretHatRow& row = secretHat(N);

  using Component::Component;

  Obj buyButton;

  void step();
  void OnClick();
};

template <int N>
struct Describe<SecretHat<N>> : DescribeBase<SecretHat<N>> {
  using Self = SecretHat<N>;
  static constexpr std::string_view name = secretHat(N).component;
  static constexpr auto refs = [] {
    const auto button = ref<Self>(secretHat(N).button, &Self::buyButton);
    if constexpr (secretHat(N).showsGems)
      return std::array{button, ref<Self>("almascountext", &Self::almascountext)};
    else
      return std::array{button};
  }();
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
