// The damage potion: drinking one brewed in the forge doubles tap damage for 30 seconds. The
// handler takes a potion whatever the stock; the display hides the potion while none is held.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr float kPotionBoost = 30.0f;

class doubleuron : public Component {
 public:
  using Component::Component;

  float doubleTimer = kPotionBoost;
  int32_t newschet1 = 0;  // saved and loaded, changed by no operation

  Obj timerText, TimerTextik;
  Obj potionoffer;  // the offer beside the potion, away while the boost runs

  void setup() { timerText.setText(wholeSeconds(doubleTimer)); }
  void step();
  void OnClick();  // drink; another potion while the boost runs does not extend it
  void PlayAudio(std::string_view clip);
};

template <>
struct Describe<doubleuron> : DescribeBase<doubleuron> {
  static constexpr std::string_view name = "doubleuron";
  static constexpr auto record = makeRecord<Self>("QV", "Qave", QF(newschet1), QF(doubleTimer));
  static constexpr std::array refs{QR(timerText), QR(TimerTextik), QR(potionoffer)};
  static constexpr std::array handlers{QH(OnClick), QH(PlayAudio)};
};

}  // namespace quir
