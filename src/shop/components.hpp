// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "shop/buy10.hpp"
#include "shop/buysec1.hpp"
#include "shop/buy9.hpp"
#include "shop/buy15.hpp"
#include "shop/buy16.hpp"
#include "shop/spellbuy1.hpp"
#include "shop/spellbuy2.hpp"

namespace quir {
using ShopComponents = TypeList<buy10, buysec1, buy9, buy15, buy16, spellbuy1, spellbuy2>;
}  // namespace quir
