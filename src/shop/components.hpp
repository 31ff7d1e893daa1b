// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "shop/abilities.hpp"
#include "shop/exchanges.hpp"
#include "shop/secrethats.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"

namespace quir {
using ShopComponents = Concat<WeaponItems,
                              TypeList<buysec1, buysec2, buysec3, buysec4, spellbuy1, spellbuy2,
                                       buysecr1, buysecr2, buysecr3, buysecr4, buysecr5, buychob,
                                       smolabuy, but5kk, but1kk>>::type;
}  // namespace quir
