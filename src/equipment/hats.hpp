// The worn hat: one button per hat kind (hate1 .. hate6; hate1 also keeps the hats owned, the
// wear flags and the display) and a take-off button (hate7). Wearing changes only what is shown.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "equipment/components.hpp"
#include "equipment/wardrobe.hpp"
#include "equipment/wardrobe_keeper.hpp"
#include "equipment/wear_button.hpp"

namespace quir {

struct HatWearFlags {
  int32_t equiphat1ok = 0, equiphat2ok = 0, equiphat3ok = 0, equiphat4ok = 0, equiphat5ok = 0,
          equiphat6ok = 0;
  int32_t equiphat7ok = 0;  // the take-off choice

  static constexpr std::array<int32_t HatWearFlags::*, kWardrobeKinds> kinds() {
    return {&HatWearFlags::equiphat1ok, &HatWearFlags::equiphat2ok, &HatWearFlags::equiphat3ok,
            &HatWearFlags::equiphat4ok, &HatWearFlags::equiphat5ok, &HatWearFlags::equiphat6ok};
  }
  static constexpr int32_t HatWearFlags::*takenOff() { return &HatWearFlags::equiphat7ok; }
};

class hate1 : public WardrobeKeeper<HatWearFlags> {
 public:
  using WardrobeKeeper::WardrobeKeeper;

  Obj equiphat1, equiphat2, equiphat3, equiphat4, equiphat5;
  // Rows of hat pictures that no rule drives.
  Obj swaghat1, swaghat2, swaghat3, swaghat4, swaghat5, swaghat6;
  Obj ninjahat1, ninjahat2, ninjahat3, ninjahat4, ninjahat5, ninjahat6;
  Obj mexicanhat1, mexicanhat2, mexicanhat3, mexicanhat4, mexicanhat5, mexicanhat6, mexicanhat7;
  Obj pumpkinhat1, pumpkinhat2, pumpkinhat3, pumpkinhat4, pumpkinhat5, pumpkinhat6;
  Obj wolfhat1, wolfhat2, wolfhat3, wolfhat4, wolfhat5, wolfhat6, wolfhat7;
  Obj crownhat1, crownhat2, crownhat3, crownhat4, crownhat5, crownhat6, crownhat7;
  // The forge's showcase of unusual hats and its lock, no more driven than the rows above.
  Obj unusalhat1, unusalhat2, unusalhat3, unusalhat4, unusalhat5, unusalhat6, unusalhat7;
  Obj lockunusal1;

  void OnClick();
  void step();
};

template <>
struct Describe<hate1> : DescribeBase<hate1> {
  static constexpr std::string_view name = "hate1";
  static constexpr auto record =
      makeRecord<Self>("RV", "Rave", QF(equiphat1ok), QF(equiphat2ok), QF(equiphat3ok),
                       QF(equiphat4ok), QF(equiphat5ok), QF(equiphat6ok), QF(equiphat7ok));
  static constexpr std::array refs{
      QR(equiphat1),   QR(equiphat2),   QR(equiphat3),   QR(equiphat4),   QR(equiphat5),
      QR(swaghat1),    QR(swaghat2),    QR(swaghat3),    QR(swaghat4),    QR(swaghat5),
      QR(swaghat6),    QR(ninjahat1),   QR(ninjahat2),   QR(ninjahat3),   QR(ninjahat4),
      QR(ninjahat5),   QR(ninjahat6),   QR(mexicanhat1), QR(mexicanhat2), QR(mexicanhat3),
      QR(mexicanhat4), QR(mexicanhat5), QR(mexicanhat6), QR(mexicanhat7), QR(pumpkinhat1),
      QR(pumpkinhat2), QR(pumpkinhat3), QR(pumpkinhat4), QR(pumpkinhat5), QR(pumpkinhat6),
      QR(wolfhat1),    QR(wolfhat2),    QR(wolfhat3),    QR(wolfhat4),    QR(wolfhat5),
      QR(wolfhat6),    QR(wolfhat7),    QR(crownhat1),   QR(crownhat2),   QR(crownhat3),
      QR(crownhat4),   QR(crownhat5),   QR(crownhat6),   QR(crownhat7),   QR(unusalhat1),
      QR(unusalhat2),  QR(unusalhat3),  QR(unusalhat4),  QR(unusalhat5),  QR(unusalhat6),
      QR(unusalhat7),  QR(lockunusal1)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
