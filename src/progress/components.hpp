// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "progress/quest1.hpp"

namespace quir {
using ProgressComponents = TypeList<quest1>;
}  // namespace quir
