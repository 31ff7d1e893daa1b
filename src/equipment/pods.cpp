#include "equipment/pods.hpp"

#include "core/world.hpp"

namespace quir {

namespace {

// Pod by pod: the row of six objects it shows.
constexpr Obj pod1::*kPodRows[6][6] = {
    {&pod1::spod1, &pod1::spod2, &pod1::spod3, &pod1::spod4, &pod1::spod5, &pod1::spod6},
    {&pod1::twospod1, &pod1::twospod2, &pod1::twospod3, &pod1::twospod4, &pod1::twospod5,
     &pod1::twospod6},
    {&pod1::threespod1, &pod1::threespod2, &pod1::threespod3, &pod1::threespod4, &pod1::threespod5,
     &pod1::threespod6},
    {&pod1::fospod1, &pod1::fospod2, &pod1::fospod3, &pod1::fospod4, &pod1::fospod5,
     &pod1::fospod6},
    {&pod1::fivespod1, &pod1::fivespod2, &pod1::fivespod3, &pod1::fivespod4, &pod1::fivespod5,
     &pod1::fivespod6},
    {&pod1::sixspod1, &pod1::sixspod2, &pod1::sixspod3, &pod1::sixspod4, &pod1::sixspod5,
     &pod1::sixspod6}};

}  // namespace

void pod1::OnClick() { wear(1, equipod1); }

// Several worn flags (only a stored record can hold them) leave the last one's row shown and
// keep the flags; none worn after a take-off hides every row.
void pod1::step() {
  int shown = 0;
  for (int k = 1; k <= 6; ++k)
    if (worn(k) == 1) {
      shown = k;
      equipod7ok = 0;
    }
  if (shown != 0)
    for (int k = 1; k <= 6; ++k)
      for (Obj pod1::*o : kPodRows[k - 1]) (this->*o).setActive(k == shown);
  if (equipod6ok != 1 && equipod7ok == 1)
    for (const auto& row : kPodRows)
      for (Obj pod1::*o : row) (this->*o).hide();
}

void wearPod(World& w, int kind, const Obj& picture) { w.get<pod1>().wear(kind, picture); }

void takeOffPod(World& w) { w.get<pod1>().takeOff(); }

}  // namespace quir
