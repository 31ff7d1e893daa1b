// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {
using HeroesComponents = TypeList<molitwaone>;
}  // namespace quir
