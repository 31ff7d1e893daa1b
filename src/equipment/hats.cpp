#include "equipment/hats.hpp"

#include "core/world.hpp"

namespace quir {

namespace {

// Hat by hat: the wear flag and (hats 1 to 5) the picture the display drives.
struct HatRow {
  int32_t hate1::*worn;
  Obj hate1::*picture;
};
constexpr HatRow kHats[6] = {{&hate1::equiphat1ok, &hate1::equiphat1},
                             {&hate1::equiphat2ok, &hate1::equiphat2},
                             {&hate1::equiphat3ok, &hate1::equiphat3},
                             {&hate1::equiphat4ok, &hate1::equiphat4},
                             {&hate1::equiphat5ok, &hate1::equiphat5},
                             {&hate1::equiphat6ok, nullptr}};

}  // namespace

void hate1::wear(int kind, const Obj& picture) {
  if (kind < 1 || kind > 6) return;
  if (hats.owned[static_cast<size_t>(kind - 1)] != 1) return;
  picture.show();
  for (int k = 1; k <= 6; ++k) this->*kHats[k - 1].worn = k == kind ? 1 : 0;
}

void hate1::OnClick() { wear(1, equiphat1); }

// The first worn hat of 1 to 5 wins and the others are cleared; hat 6 and the take-off choice
// are left as they are.
void hate1::step() {
  for (int k = 1; k <= 5; ++k) {
    if (this->*kHats[k - 1].worn != 1) continue;
    for (int j = 1; j <= 5; ++j) (this->*kHats[j - 1].picture).setActive(j == k);
    for (int j = 1; j <= 6; ++j) this->*kHats[j - 1].worn = j == k ? 1 : 0;
    return;
  }
}

void wearHat(World& w, int kind, const Obj& picture) { w.get<hate1>().wear(kind, picture); }

void takeOffHat(World& w) {
  hate1& h = w.get<hate1>();
  for (const HatRow& r : kHats) h.*r.worn = 0;
  h.equiphat7ok = 1;
}

}  // namespace quir
