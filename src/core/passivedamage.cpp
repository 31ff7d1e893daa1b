#include "core/passivedamage.hpp"

#include "core/player.hpp"
#include "core/world.hpp"

namespace quir {

void passivedamage::step() {
  if (damage_sec >= 1) schetx = 1;
  damage_secc.setNumber(damage_sec);
  if (schetx == 1) timeStartx -= hub.dt();  // single precision, as every timer of the game
  if (timeStartx <= 0.0f) {
    timeStartx = 1.0f;
    schetx = 1;
  }
  // The hit lands in the one step of the cycle whose countdown falls in this millisecond window.
  const double t = static_cast<double>(timeStartx);
  if (t >= 0.1 && t <= 0.101) {
    Player& g = player(hub);
    if (g.minibossactive == 0) sat::subFrom(g.score, damage_sec);
    if (g.minibossactive == 1) sat::subFrom(g.minibosshp, damage_sec);
  }
}

}  // namespace quir
