// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "equipment/hats.hpp"
#include "equipment/pods.hpp"

namespace quir {

template const WorldPart& partOf<EquipmentComponents>();

}  // namespace quir
