// The free gift: 2 gems, ready again 1800 seconds of game time after each time it is taken.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr float kFreeGiftSeconds = 1800.0f;

class regefree : public Component {
 public:
  using Component::Component;

  int32_t askr_gotow = 1;  // the gift can be taken
  int32_t aschet = 0;      // set to 0 at each refill, read by nothing
  float atimeStart = kFreeGiftSeconds;
  int32_t acheckshow = 0;       // kept as loaded, set by nothing
  int32_t awsyallootushel = 0;  // changed by nothing

  Obj mintext;

  void step();
  void OnClick();
};

template <>
struct Describe<regefree> : DescribeBase<regefree> {
  static constexpr std::string_view name = "regefree";
  static constexpr auto record = makeRecord<Self>("RF", "POWave", QF(aschet), QF(atimeStart),
                                                  QF(acheckshow), QF(awsyallootushel),
                                                  QF(askr_gotow));
  static constexpr std::array refs{QR(mintext)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
