// The worn pod: one button per pod kind (pod1 .. pod6; pod1 also keeps the pods owned, the wear
// flags and the display of the six pod rows) and a take-off button (pod7). Wearing changes only
// what is shown.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "equipment/components.hpp"
#include "equipment/wardrobe.hpp"
#include "equipment/wardrobe_keeper.hpp"
#include "equipment/wear_button.hpp"

namespace quir {

struct PodWearFlags {
  int32_t equipod1ok = 0, equipod2ok = 0, equipod3ok = 0, equipod4ok = 0, equipod5ok = 0,
          equipod6ok = 0;
  int32_t equipod7ok = 0;  // the take-off choice

  static constexpr std::array<int32_t PodWearFlags::*, kWardrobeKinds> kinds() {
    return {&PodWearFlags::equipod1ok, &PodWearFlags::equipod2ok, &PodWearFlags::equipod3ok,
            &PodWearFlags::equipod4ok, &PodWearFlags::equipod5ok, &PodWearFlags::equipod6ok};
  }
  static constexpr int32_t PodWearFlags::*takenOff() { return &PodWearFlags::equipod7ok; }
};

class pod1 : public WardrobeKeeper<PodWearFlags> {
 public:
  using WardrobeKeeper::WardrobeKeeper;

  Obj equipod1;  // the marker of pod 1's button
  // Six objects per pod kind, drawn while that pod is worn.
  Obj spod1, spod2, spod3, spod4, spod5, spod6;                                // pod 1
  Obj twospod1, twospod2, twospod3, twospod4, twospod5, twospod6;              // pod 2
  Obj threespod1, threespod2, threespod3, threespod4, threespod5, threespod6;  // pod 3
  Obj fospod1, fospod2, fospod3, fospod4, fospod5, fospod6;                    // pod 4
  Obj fivespod1, fivespod2, fivespod3, fivespod4, fivespod5, fivespod6;        // pod 5
  Obj sixspod1, sixspod2, sixspod3, sixspod4, sixspod5, sixspod6;              // pod 6

  void OnClick();
  void step();
};

template <>
struct Describe<pod1> : DescribeBase<pod1> {
  static constexpr std::string_view name = "pod1";
  static constexpr auto record =
      makeRecord<Self>("POD", "Podave", QF(equipod1ok), QF(equipod2ok), QF(equipod3ok),
                       QF(equipod4ok), QF(equipod5ok), QF(equipod6ok), QF(equipod7ok));
  static constexpr std::array refs{
      QR(equipod1),   QR(spod1),      QR(spod2),      QR(spod3),      QR(spod4),
      QR(spod5),      QR(spod6),      QR(twospod1),   QR(twospod2),   QR(twospod3),
      QR(twospod4),   QR(twospod5),   QR(twospod6),   QR(threespod1), QR(threespod2),
      QR(threespod3), QR(threespod4), QR(threespod5), QR(threespod6), QR(fospod1),
      QR(fospod2),    QR(fospod3),    QR(fospod4),    QR(fospod5),    QR(fospod6),
      QR(fivespod1),  QR(fivespod2),  QR(fivespod3),  QR(fivespod4),  QR(fivespod5),
      QR(fivespod6),  QR(sixspod1),   QR(sixspod2),   QR(sixspod3),   QR(sixspod4),
      QR(sixspod5),   QR(sixspod6)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
