// Double gold: one minute in which a kill pays twice the vella, by a video (doublegold) or free
// (doublegoldp, a premium benefit); each offer comes back 180 seconds after its press. Both
// share the flag Game.goldschet123 and each counts its own boost time down while the flag is 1,
// whoever set it.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr float kGoldBoost = 60.0f;
inline constexpr float kGoldOfferBack = 180.0f;
// While more than this is left of the video offer's cool-down, its boost is on.
inline constexpr float kGoldHeldFrom = 120.0f;
inline constexpr float kGoldHoldMargin = 0.5f;
inline constexpr float kGoldIdle = 40.0f;  // the video offer's resting value, below kGoldHeldFrom

class doublegold : public Component {
 public:
  using Component::Component;

  float timeStartmoney = kGoldIdle;  // cool-down of the offer
  float goldTimer = kGoldBoost;
  int32_t newschet = 0;  // the cool-down runs

  Obj gtimerText, gTimerTextik;
  Obj doublegold456;  // the offer button

  void setup();
  void step();
  void OnClick();

 private:
  // The time was counted since the last boost began: a flag found off then means a boost ended
  // (by either offer), and the time comes back to a full minute. A time never counted keeps
  // the start value the scene or the record gave it.
  bool counting_ = false;
};

// Not saved: after a restart its cool-down starts afresh, not running.
class doublegoldp : public Component {
 public:
  using Component::Component;

  float timeStartmoney = kGoldOfferBack;
  float goldTimer = kGoldBoost;
  int32_t newschet = 0;

  Obj gtimerText, gTimerTextik;
  Obj doublegold456;

  void setup() { gtimerText.setText(wholeSeconds(goldTimer)); }
  void step();
  void OnClick();

 private:
  bool counting_ = false;  // as doublegold's
};

template <>
struct Describe<doublegold> : DescribeBase<doublegold> {
  static constexpr std::string_view name = "doublegold";
  static constexpr auto record =
      makeRecord<Self>("PV", "Pave", QF(newschet), QF(timeStartmoney), QF(goldTimer));
  static constexpr std::array refs{QR(gtimerText), QR(gTimerTextik), QR(doublegold456)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<doublegoldp> : DescribeBase<doublegoldp> {
  static constexpr std::string_view name = "doublegoldp";
  static constexpr std::array fields{QF(timeStartmoney), QF(goldTimer), QF(newschet)};
  static constexpr std::array refs{QR(gtimerText), QR(gTimerTextik), QR(doublegold456)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
