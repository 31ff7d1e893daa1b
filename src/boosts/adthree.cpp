/*
 * One press starts two timers, flagged by schet and schet1: the first leads to the crystals, the
 * second to the button's return.
 */
#include "boosts/adthree.hpp"

#include "boosts/ad_calls.hpp"
#include "boosts/grant_timer.hpp"
#include "boosts/stuck_time.hpp"
#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

void adthree::setup() { initAds(hub, AdId::First); }

void adthree::OnClick() {
  if (!showVideo(hub)) return;
  schet = 1;
  schet1 = 1;
}

void adthree::step() {
  timeStart = runOutIfStuck(timeStart, hub.dt());
  timeStart2 = runOutIfStuck(timeStart2, hub.dt());
  if (schet == 1) {
    countGrant(schet, timeStart, hub.dt());
    reklama.hide();
  }
  if (schet1 == 1) {
    timeStart2 -= hub.dt();
    reklama.hide();
  }
  if (grantDue(schet, timeStart, checkshow))
    sat::addTo(hub.get<Game>().crystall, kGeneralOfferCrystals);
  if (timeStart2 <= 0.0f) {
    // OnClick sets only the flags, so the full 300 seconds must be put back here for the next
    // press.
    timeStart2 = kGeneralOfferCooldown;
    schet1 = 0;
    reklama.show();
  }
}

}  // namespace quir
