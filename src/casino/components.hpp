// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "casino/casino.hpp"

namespace quir {
using CasinoComponents = TypeList<casinoone, casinotwo, casinothree, casinofo, casinoad>;
}  // namespace quir
