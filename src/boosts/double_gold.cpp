#include "boosts/double_gold.hpp"

#include "boosts/ad_calls.hpp"
#include "boosts/stuck_time.hpp"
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
  const float dt = hub.dt();
  timeStartmoney = runOutIfStuck(timeStartmoney, dt);
  goldTimer = runOutIfStuck(goldTimer, dt);
  int32_t& flag = hub.get<Game>().goldschet123;
  if (timeStartmoney >= kGoldHeldFrom + kGoldHoldMargin) flag = 1;
  if (flag == 1) {
    goldTimer -= dt;
    gtimerText.setText(wholeSeconds(goldTimer));
    counting_ = true;
  } else if (counting_) {
    goldTimer = kGoldBoost;  // a boost the other offer ended: the next one gets its full minute
    counting_ = false;
  }
  if (goldTimer <= 0.0f) {
    gTimerTextik.hide();
    goldTimer = kGoldBoost;
    flag = 0;
    counting_ = false;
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
  const float dt = hub.dt();
  timeStartmoney = runOutIfStuck(timeStartmoney, dt);
  goldTimer = runOutIfStuck(goldTimer, dt);
  int32_t& flag = hub.get<Game>().goldschet123;
  if (flag == 1) {
    gTimerTextik.show();
    gtimerText.setText(wholeSeconds(goldTimer));
    goldTimer -= dt;
    counting_ = true;
  } else if (counting_) {
    goldTimer = kGoldBoost;
    counting_ = false;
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
    counting_ = false;
  }
}

}  // namespace quir
