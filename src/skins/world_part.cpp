// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "skins/background_selectors.hpp"
#include "skins/skin_purchases.hpp"
#include "skins/skin_selectors.hpp"

namespace quir {

template const WorldPart& partOf<SkinsComponents>();

}  // namespace quir
