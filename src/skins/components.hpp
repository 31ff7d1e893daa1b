// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "skins/sprite2buy.hpp"
#include "skins/sprite3buy.hpp"

namespace quir {
using SkinsComponents = TypeList<sprite2buy, sprite3buy>;
}  // namespace quir
