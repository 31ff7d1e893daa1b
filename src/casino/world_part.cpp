// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "casino/casino.hpp"

namespace quir {

template const WorldPart& partOf<CasinoComponents>();

}  // namespace quir
