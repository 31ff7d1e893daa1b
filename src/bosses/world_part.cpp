// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "bosses/arena.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/clickbosses.hpp"
#include "bosses/dragon.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"

namespace quir {

template const WorldPart& partOf<BossesComponents>();

}  // namespace quir
