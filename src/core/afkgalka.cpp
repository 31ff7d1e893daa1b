/*
 * A tap swaps Game's two idle-check objects for bitwa, changing no counters.
 */
#include "core/afkgalka.hpp"

#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

void afkgalka::OnClick() {
  Game& g = hub.get<Game>();
  g.prowerkaafk.hide();
  g.prowerkaafk2.hide();
  g.bitwa.show();
}

}  // namespace quir
