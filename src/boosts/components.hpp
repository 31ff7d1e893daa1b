// The components of this subsystem, in their per-step order.
#pragma once
#include "boosts/abilities.hpp"
#include "boosts/adthree.hpp"
#include "boosts/expeditions.hpp"
#include "boosts/expeditions_gift.hpp"
#include "boosts/promo.hpp"
#include "core/typelist.hpp"

namespace quir {
using BoostsComponents =
    TypeList<adthree, regeexpone, regeexptwo, regefree, expgetloot, expgetloottw, scrinput, cheat,
             timer, timer2, timer3, timer4>;
}  // namespace quir
