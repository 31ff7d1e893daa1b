// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "equipment/hats.hpp"
#include "equipment/pods.hpp"

namespace quir {
using EquipmentComponents = TypeList<hate1, hate2, hate3, hate4, hate5, hate6, hate7, pod1, pod2,
                                     pod3, pod4, pod5, pod6, pod7>;
}  // namespace quir
