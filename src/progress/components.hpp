// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "progress/ac1.hpp"
#include "progress/lvl2rew.hpp"

namespace quir {
using ProgressComponents = TypeList<ac1, lvl2rew>;
}  // namespace quir
