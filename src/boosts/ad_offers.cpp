/*
 * A press does nothing unless showVideo returns true; instant offers then pay inside the press,
 * while timed grants only set schet and leave the payment to a later step().
 */
#include "boosts/ad_offers.hpp"

#include "bosses/kolotitbossa.hpp"
#include "boosts/grant_timer.hpp"
#include "boosts/stuck_time.hpp"
#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

namespace {

void pay(World& hub, const OfferRow& row) {
  switch (row.reward) {
    case Reward::Crystals: sat::addTo(hub.get<Game>().crystall, row.amount); break;
    case Reward::BossEnergy: sat::addTo(hub.get<kolotitbossa>().energy, row.amount); break;
    case Reward::Pearls: sat::addTo(hub.get<Game>().shemchug, row.amount); break;
  }
}

}  // namespace

void TimedGrantBase::OnClick() {
  if (!showVideo(hub)) return;
  // A row without hidesOffer, such as yesenergy, gets no udwoenie_chest reference from offerRefs,
  // so the flag keeps that unbound object from being used.
  if (row_.hidesOffer) udwoenie_chest.hide();
  schet = 1;
}

void TimedGrantBase::step() {
  timeStart = runOutIfStuck(timeStart, hub.dt());
  countGrant(schet, timeStart, hub.dt());
  if (grantDue(schet, timeStart, checkshow)) pay(hub, row_);
}

void InstantOfferBase::OnClick() {
  if (!showVideo(hub)) return;
  pay(hub, row_);
  if (row_.hidesOffer) udwoenie_chest.hide();
}

void ExtraTimeOfferBase::OnClick() {
  if (!showVideo(hub)) return;
  obuchenie2.show();
}

}  // namespace quir
