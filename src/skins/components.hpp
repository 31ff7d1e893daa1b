// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "skins/background_selectors.hpp"
#include "skins/skin_purchases.hpp"
#include "skins/skin_selectors.hpp"

namespace quir {
using SkinsComponents =
    TypeList<sprite2buy, sprite3buy, sprite4buy, spriteexcbuy, sprite14buy, changs1, changs2,
             changs3, changs4, changs5, changs6, changs7, changs8, changs9, changs10, changs11,
             changs12, changs13, changs14, asmenaone, asmenatwo, asmenathree, asmenafo,
             asmenafive>;
}  // namespace quir
