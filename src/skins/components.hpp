// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "skins/sprite3buy.hpp"
#include "skins/sprite2buy.hpp"
#include "skins/sprite4buy.hpp"

namespace quir {
using SkinsComponents = TypeList<sprite3buy, sprite2buy, sprite4buy>;
}  // namespace quir
