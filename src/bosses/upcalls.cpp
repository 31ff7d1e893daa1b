// The bosses' part of what core asks: the boss energy every twenty levels pays.
#include "bosses/kolotitbossa.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

void payLevelBossEnergy(World& w) { sat::addTo(w.get<kolotitbossa>().energy, 1); }

}  // namespace quir
