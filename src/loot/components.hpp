// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "loot/eggb1.hpp"
#include "loot/egguse1.hpp"
#include "loot/openloot1.hpp"

namespace quir {
using LootComponents = TypeList<openloot1, eggb1, egguse1>;
}  // namespace quir
