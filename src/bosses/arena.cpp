/*
 * Trades 4 battle tokens for one arenadmg level; with fewer, nothing changes.
 */
#include "bosses/arena.hpp"

#include "core/world.hpp"

namespace quir {

void arendmgup::OnClick() {
  gogoaren& a = hub.get<gogoaren>();
  if (a.battle_token < kArenaLevelMana) return;
  sat::subFrom(a.battle_token, kArenaLevelMana);
  sat::addTo(a.arenadmg, 1);
}

}  // namespace quir
