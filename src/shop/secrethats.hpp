// Five secret hats sold for gems. A purchase adds a hat to the loot inventory and marks it owned;
// the hat's damage bonus follows from that mark. The buy button goes once a hat is held.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/player.hpp"
#include "shop/components.hpp"
#include "core/family.hpp"
#include "loot/chests.hpp"
#include "shop/currency.hpp"

namespace quir {

struct SecretHatRow {
  std::string_view component;
  int32_t gems;
  int32_t openloot1::*counter;
  int hat;  // the hat's kind
  std::string_view button;
  bool showsGems;  // its label shows the gem stock
};

inline constexpr std::array<SecretHatRow, 5> kSecretHats{{
    {"buysecr1", 10, &openloot1::counthat1, 1, "buybut1", false},
    {"buysecr2", 20, &openloot1::counthat2, 2, "buybut2", false},
    {"buysecr3", 30, &openloot1::counthat3, 3, "buybut3", false},
    {"buysecr4", 40, &openloot1::counthat4, 4, "buybut4", false},
    {"buysecr5", 60, &openloot1::counthat5, 5, "buybut5", true},
}};

constexpr const SecretHatRow& secretHat(int n) {
  return kSecretHats[static_cast<size_t>(n - 1)];
}

class SecretHatBase : public Component {
 public:
  Obj buyButton;
  Obj almascountext;  // the gem stock, on the hats whose row shows it

  void step();
  void OnClick();

 protected:
  SecretHatBase(World& w, int n) : Component(w), row_(secretHat(n)) {}

 private:
  const SecretHatRow& row_;
};



template <int N>
struct Describe<SecretHat<N>> : DescribeBase<SecretHat<N>> {
  using Self = SecretHat<N>;
  static constexpr const SecretHatRow& row = secretHat(N);
  static constexpr std::string_view name = row.component;
  static constexpr auto refs = [] {
    const std::array button{ref<Self>(row.button, &Self::buyButton)};
    if constexpr (row.showsGems)
      return concat(button, std::array{QR(almascountext)});
    else
      return button;
  }();
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
