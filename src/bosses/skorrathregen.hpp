// The dragon fight's cooldown: a fight can be started once per 1500 seconds of game time. The
// timer stands still while the dragon is ready and counts from a start on; it is saved, so a
// cooldown goes on after a restart from where it stopped.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr float kDragonCooldown = 1500.0f;

class skorrathregen : public Component {
 public:
  using Component::Component;

  int32_t skr_gotow = 1;        // a dragon fight can be started
  int32_t schet = 0;            // set to 0 at each refill, read by nothing
  float timeStart = kDragonCooldown;
  int32_t checkshow = 0;        // kept in the record only
  int32_t wsyallootushel = 0;   // held at 0
  int32_t prowerkadovo = 0;     // the forge's free gem offer, kept in this record

  Obj mintext;
  Obj bossbattle3;  // held, used by no operation

  void step();
  void OnClick() {}  // bound in the scene; does nothing
};

template <>
struct Describe<skorrathregen> : DescribeBase<skorrathregen> {
  static constexpr std::string_view name = "skorrathregen";
  static constexpr auto record =
      makeRecord<Self>("SKR", "SKRave", QF(schet), QF(timeStart), QF(checkshow),
                       QF(wsyallootushel), QF(skr_gotow), QF(prowerkadovo));
  static constexpr std::array refs{QR(mintext), QR(bossbattle3)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
