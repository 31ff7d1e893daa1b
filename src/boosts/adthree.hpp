// The general crystal offer: a video pays 4 crystals one second of game time later, and the offer
// button is away for 300 seconds from the press. Its record also keeps the one-time flags of the
// promo codes.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr float kGeneralOfferCooldown = 300.0f;
inline constexpr int32_t kGeneralOfferCrystals = 4;

class adthree : public Component {
 public:
  using Component::Component;

  int32_t schet = 0;  // the grant timer runs
  int32_t schet1 = 0;  // the cool-down runs
  float timeStart = 1.0f;
  int32_t checkshow = 0;  // a grant is pending
  float timeStart2 = kGeneralOfferCooldown;
  int32_t prowerkakoda1 = 0, eliteskin1 = 0;  // saved and loaded, used by no operation
  int32_t prowerkakodacrys = 0, prowerkakodacrys2 = 0, prowerkakodacrys3 = 0;  // likewise
  int32_t prowerkakodacrys4 = 0;  // the third promo code was used

  Obj reklama;  // the offer button

  void setup();
  void step();
  void OnClick();
};

template <>
struct Describe<adthree> : DescribeBase<adthree> {
  static constexpr std::string_view name = "adthree";
  static constexpr auto record = makeRecord<Self>(
      "QQ", "QQave", QF(schet), QF(schet1), QF(timeStart), QF(checkshow), QF(timeStart2),
      QF(prowerkakoda1), QF(eliteskin1), QF(prowerkakodacrys), QF(prowerkakodacrys2),
      QF(prowerkakodacrys3), QF(prowerkakodacrys4));
  static constexpr std::array refs{QR(reklama)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
