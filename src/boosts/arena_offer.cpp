/*
 * Pays one battle token once showVideo returns true, then hides the offer; otherwise a press
 * changes nothing.
 */
#include "boosts/arena_offer.hpp"

#include "boosts/ad_calls.hpp"
#include "bosses/arena.hpp"
#include "core/world.hpp"

namespace quir {

void adsarena::setup() { initAds(hub, AdId::First); }

void adsarena::OnClick() {
  if (!showVideo(hub)) return;
  sat::addTo(hub.get<gogoaren>().battle_token, 1);
  useadarena.hide();
}

}  // namespace quir
