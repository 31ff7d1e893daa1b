// The keeper of one wardrobe, written once for both: hate1 keeps the hats, pod1 the pods. It holds
// what is owned (the Wardrobe) and which kind is worn: `Flags` declares the stored wear flags
// under the names its record gives them, one a kind and then the take-off choice, and lists them
// in `kinds()` in kind order and `takenOff()`.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/component.hpp"
#include "equipment/wardrobe.hpp"

namespace quir {

template <class Flags>
class WardrobeKeeper : public Component, public Flags {
 public:
  explicit WardrobeKeeper(World& w) : Component(w) {}

  Wardrobe wardrobe;

  // The wear flag of `kind` (1..6).
  int32_t& worn(int kind) { return flags().*kKinds[static_cast<size_t>(kind - 1)]; }
  int32_t& takenOff() { return flags().*Flags::takenOff(); }

  // Wears `kind` (1..6) when it is owned, showing `picture`.
  void wear(int kind, const Obj& picture) {
    if (kind < 1 || kind > kWardrobeKinds) return;
    if (wardrobe.owned[static_cast<size_t>(kind - 1)] != 1) return;
    picture.show();
    for (int k = 1; k <= kWardrobeKinds; ++k) worn(k) = k == kind ? 1 : 0;
  }
  // Takes off whatever is worn and marks the take-off choice.
  void takeOff() {
    for (int k = 1; k <= kWardrobeKinds; ++k) worn(k) = 0;
    takenOff() = 1;
  }

 private:
  static constexpr auto kKinds = Flags::kinds();  // one table, not one a call
  Flags& flags() { return *this; }
};

}  // namespace quir
