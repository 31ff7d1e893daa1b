#include "shop/exchanges.hpp"

#include "boosts/ad_calls.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "loot/eggs.hpp"

namespace quir {

namespace {

// An egg is brought down no lower than 1 hit point; an egg not placed (0) stays so.
void hurry(int32_t& hp, int32_t amount) {
  if (hp <= 0) return;
  hp = hp > amount ? hp - amount : 1;
}

}  // namespace

template <int N>
void Exchange<N>::readyAds() { initAds(hub, AdId::First); }

template <int N>
void Exchange<N>::OnClick() {
  if (!pay()) return;
  grant();
}

// The video is shown and paid for at once, without waiting for it to end.
template <int N>
bool Exchange<N>::pay() {
  if constexpr (row.payment == Payment::RewardedVideo) {
    return showVideo(hub);
  } else {
    int32_t& stock = stockOf(hub, row.currency);
    if (!covers(stock, row.cost)) return false;
    sat::subFrom(stock, row.cost);
    return true;
  }
}

template <int N>
void Exchange<N>::grant() {
  if constexpr (row.gain == Gain::CommonChest) {
    sat::addTo(hub.get<Game>().chest_ob, row.amount);
  } else if constexpr (row.gain == Gain::BossEnergy) {
    sat::addTo(hub.get<kolotitbossa>().energy, row.amount);
  } else {
    eggb1& eggs = hub.get<eggb1>();
    hurry(eggs.hpeggone, row.amount);
    hurry(eggs.hpeggtwo, row.amount);
  }
}

template class Exchange<1>;
template class Exchange<2>;
template class Exchange<3>;
template class Exchange<4>;

}  // namespace quir
