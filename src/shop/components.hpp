// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "shop/abilities.hpp"
#include "shop/exchanges.hpp"
#include "shop/secrethats.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"

namespace quir {
using ShopComponents =
    TypeList<buy1, buy2, buy3, buy4, buy5, buy6, buy7, buy8crys, buy9, buy10, buy11, buy12, buy13,
             buy14, buy15, buy16, buy17, buy18, buy19, buysec1, buysec2, buysec3, buysec4,
             spellbuy1, spellbuy2, buysecr1, buysecr2, buysecr3, buysecr4, buysecr5, buychob,
             smolabuy, but5kk, but1kk>;
}  // namespace quir
