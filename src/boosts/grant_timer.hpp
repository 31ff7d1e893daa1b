// The one-second grant timer of the video offers: the reward follows one second of game time after
// the press. A grant found pending (loaded with checkshow 1) is paid at the next step.
#pragma once
#include <cstdint>

namespace quir {

inline constexpr float kGrantDelay = 1.0f;

inline void countGrant(int32_t schet, float& timeStart, float dt) {
  if (schet == 1) timeStart -= dt;
}

// True in the step the reward is to be paid; the timer is then ready for the next press.
inline bool grantDue(int32_t& schet, float& timeStart, int32_t& checkshow) {
  if (timeStart <= 0.0f) {
    checkshow = 1;
    timeStart = kGrantDelay;
    schet = 0;
  } else if (checkshow != 1) {
    return false;
  }
  checkshow = 0;
  return true;
}

}  // namespace quir
