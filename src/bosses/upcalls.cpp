// The bosses' part of what core asks (the boss energy every twenty levels pays) and of what the
// forge asks (the free gem offer's flag in the dragon's record).
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "loot/forge.hpp"

namespace quir {

void payLevelBossEnergy(World& w) { sat::addTo(w.get<kolotitbossa>().energy, 1); }

int32_t& freeGemOfferTaken(World& w) { return w.get<skorrathregen>().prowerkadovo; }

}  // namespace quir
