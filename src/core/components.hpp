// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "core/afkgalka.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"

namespace quir {
using CoreComponents = TypeList<Game, passivedamage, afkgalka>;
}  // namespace quir
