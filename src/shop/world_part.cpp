// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "shop/abilities.hpp"
#include "shop/exchanges.hpp"
#include "shop/secrethats.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"

namespace quir {

template const WorldPart& partOf<ShopComponents>();

}  // namespace quir
