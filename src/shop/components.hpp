// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "shop/buy1.hpp"
#include "shop/buy10.hpp"
#include "shop/buysec1.hpp"

namespace quir {
using ShopComponents = TypeList<buy1, buy10, buysec1>;
}  // namespace quir
