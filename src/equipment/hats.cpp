#include "equipment/hats.hpp"

#include "core/world.hpp"

namespace quir {

namespace {

// Hats 1 to 5: the picture the display drives.
constexpr Obj hate1::*kHatPictures[5] = {&hate1::equiphat1, &hate1::equiphat2, &hate1::equiphat3,
                                         &hate1::equiphat4, &hate1::equiphat5};

}  // namespace

void hate1::OnClick() { wear(1, equiphat1); }

// The first worn hat of 1 to 5 wins and the others are cleared; hat 6 and the take-off choice
// are left as they are.
void hate1::step() {
  for (int k = 1; k <= 5; ++k) {
    if (worn(k) != 1) continue;
    for (int j = 1; j <= 5; ++j) (this->*kHatPictures[j - 1]).setActive(j == k);
    for (int j = 1; j <= 6; ++j) worn(j) = j == k ? 1 : 0;
    return;
  }
}

void wearHat(World& w, int kind, const Obj& picture) { w.get<hate1>().wear(kind, picture); }

void takeOffHat(World& w) { w.get<hate1>().takeOff(); }

}  // namespace quir
