// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"

namespace quir {
using BossesComponents = TypeList<kolotitbossa, skorrathregen>;
}  // namespace quir
