// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "loot/chests.hpp"
#include "loot/eggs.hpp"
#include "loot/forge.hpp"
#include "loot/pets.hpp"

namespace quir {

template const WorldPart& partOf<LootComponents>();

}  // namespace quir
