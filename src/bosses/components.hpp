// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "bosses/kolotitbossa.hpp"

namespace quir {
using BossesComponents = TypeList<kolotitbossa>;
}  // namespace quir
