#include "shop/secrethats.hpp"

#include "core/world.hpp"
#include "equipment/wardrobe.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

// The purchase does not ask whether the hat is held already: the button is gone from the next
// step on, so only a second press in the same step buys it twice.
void SecretHatBase::OnClick() {
  int32_t& gems = stockOf(hub, Currency::Gems);
  if (!covers(gems, row_.gems)) return;
  sat::subFrom(gems, row_.gems);
  sat::addTo(hub.get<openloot1>().*(row_.counter), 1);
  ownedFlag(hub, {Wear::Hat, row_.hat}) = 1;
}

void SecretHatBase::step() {
  if (hub.get<openloot1>().*(row_.counter) >= 1) buyButton.hide();
  if (row_.showsGems) almascountext.setNumber(hub.get<molitwaone>().almas);
}

}  // namespace quir
