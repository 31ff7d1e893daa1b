// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "boosts/timer4.hpp"

namespace quir {
using BoostsComponents = TypeList<timer4>;
}  // namespace quir
