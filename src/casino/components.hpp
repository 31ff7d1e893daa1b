// The components of this subsystem, in their per-step order.
#pragma once
#include "casino/casino.hpp"
#include "core/typelist.hpp"

namespace quir {
using CasinoComponents = TypeList<casinoone, casinotwo, casinothree, casinofo, casinoad>;
}  // namespace quir
