// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "heroes/hero_actions.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/prayers.hpp"

namespace quir {

template const WorldPart& partOf<HeroesComponents>();

}  // namespace quir
