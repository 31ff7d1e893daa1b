/*
 * Adds 1 arena mana when showVideo succeeds and trades 4 mana for one damage level; with 3 or less
 * a press changes nothing.
 */
#include "bosses/arena.hpp"

#include "boosts/ad_calls.hpp"
#include "core/world.hpp"

namespace quir {

void arendmgup::OnClick() {
  gogoaren& a = hub.get<gogoaren>();
  if (a.battle_token < kArenaLevelMana) return;
  sat::subFrom(a.battle_token, kArenaLevelMana);
  sat::addTo(a.arenadmg, 1);
}

void adsarena::setup() { initAds(hub, AdId::First); }

void adsarena::OnClick() {
  if (!showVideo(hub)) return;
  sat::addTo(hub.get<gogoaren>().battle_token, 1);
  useadarena.hide();
}

}  // namespace quir
