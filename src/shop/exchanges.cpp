#include "shop/exchanges.hpp"

#include "boosts/ad_calls.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/player.hpp"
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

// The video offer readies the advertising service once.
void ExchangeBase::setup() {
  if (row_.payment == Payment::RewardedVideo) initAds(hub, AdId::First);
}

void ExchangeBase::OnClick() {
  if (!pay()) return;
  grant();
}

// The video is shown and paid for at once, without waiting for it to end.
bool ExchangeBase::pay() {
  if (row_.payment == Payment::RewardedVideo) return showVideo(hub);
  int32_t& stock = stockOf(hub, row_.currency);
  if (!covers(stock, row_.cost)) return false;
  sat::subFrom(stock, row_.cost);
  return true;
}

void ExchangeBase::grant() {
  switch (row_.gain) {
    case Gain::CommonChest: sat::addTo(player(hub).chest_ob, row_.amount); break;
    case Gain::BossEnergy: sat::addTo(hub.get<kolotitbossa>().energy, row_.amount); break;
    case Gain::HurryEggs: {
      eggb1& eggs = hub.get<eggb1>();
      hurry(eggs.hpeggone, row_.amount);
      hurry(eggs.hpeggtwo, row_.amount);
      break;
    }
  }
}

}  // namespace quir
