#include "boosts/double_gold.hpp"

#include "bosses/stored_time.hpp"
#include "boosts/ad_calls.hpp"
#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

void doublegold::setup() {
  gtimerText.setText(wholeSeconds(goldTimer));
  initAds(hub, AdId::Second);
}

void doublegold::OnClick() {
  if (!showVideo(hub)) return;
  timeStartmoney = kGoldOfferBack;
  hub.get<Game>().goldschet123 = 1;
  newschet = 1;
  doublegold456.hide();
}

// The first 60 seconds of the 180-second cool-down hold the flag on; the boost time ends it, in
// the step in which 120 seconds of the cool-down are left. Held "while 120 or more are left",
// the flag would come back in the very next step whenever the steps add up to 120 exactly (or
// rounding leaves a hair above it), and the minute would turn into two. The hold therefore ends
// half a second early; the boost's own time still runs the full minute.
void doublegold::step() {
  timeStartmoney = keepInRange(timeStartmoney, kGoldOfferBack);
  goldTimer = keepInRange(goldTimer, kGoldBoost);
  int32_t& flag = hub.get<Game>().goldschet123;
  const float dt = hub.dt();
  if (timeStartmoney >= kGoldHeldFrom + kGoldHoldMargin) flag = 1;
  if (flag == 1) {
    goldTimer -= dt;
    gtimerText.setText(wholeSeconds(goldTimer));
  } else {
    goldTimer = kGoldBoost;  // a boost the other offer ended: the next one gets its full minute
  }
  if (goldTimer <= 0.0f) {
    gTimerTextik.hide();
    goldTimer = kGoldBoost;
    flag = 0;
  }
  if (newschet == 1) timeStartmoney -= dt;
  if (timeStartmoney <= 0.0f) {
    newschet = 0;
    doublegold456.show();
    timeStartmoney = kGoldIdle;
  }
}

void doublegoldp::OnClick() {
  hub.get<Game>().goldschet123 = 1;
  newschet = 1;
  doublegold456.hide();
}

void doublegoldp::step() {
  int32_t& flag = hub.get<Game>().goldschet123;
  const float dt = hub.dt();
  if (flag == 1) {
    gTimerTextik.show();
    gtimerText.setText(wholeSeconds(goldTimer));
    goldTimer -= dt;
  } else {
    goldTimer = kGoldBoost;
  }
  if (newschet == 1) timeStartmoney -= dt;
  if (timeStartmoney <= 0.0f) {
    newschet = 0;
    doublegold456.show();
    timeStartmoney = kGoldOfferBack;
  }
  if (goldTimer <= 0.0f) {
    gTimerTextik.hide();
    flag = 0;
    goldTimer = kGoldBoost;
  }
}

}  // namespace quir
