// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"

namespace quir {
using EquipmentComponents = TypeList<>;
}  // namespace quir
