#include "boosts/ad_offers.hpp"

#include "bosses/kolotitbossa.hpp"
#include "bosses/stored_time.hpp"
#include "boosts/grant_timer.hpp"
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

template <int N>
void TimedGrant<N>::OnClick() {
  if (!showVideo(hub)) return;
  if constexpr (row.hidesOffer) this->udwoenie_chest.hide();
  schet = 1;
}

template <int N>
void TimedGrant<N>::step() {
  timeStart = keepInRange(timeStart, kGrantDelay);
  countGrant(schet, timeStart, hub.dt());
  if (grantDue(schet, timeStart, checkshow)) pay(hub, row);
}

template <int N>
void InstantOffer<N>::OnClick() {
  if (!showVideo(hub)) return;
  pay(hub, row);
  if constexpr (row.hidesOffer) this->udwoenie_chest.hide();
}

template <int N>
void ExtraTimeOffer<N>::OnClick() {
  if (!showVideo(hub)) return;
  obuchenie2.show();
}

template class TimedGrant<0>;
template class TimedGrant<1>;
template class TimedGrant<2>;
template class TimedGrant<3>;
template class InstantOffer<0>;
template class InstantOffer<1>;
template class ExtraTimeOffer<0>;
template class ExtraTimeOffer<1>;
template class ExtraTimeOffer<2>;

}  // namespace quir
