// The components of this subsystem, in their per-step order.
#pragma once
#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "core/typelist.hpp"

namespace quir {
using BoostsComponents =
    TypeList<adthree, butda2, butda2ha, butda3ha, yesenergy, butda3, yesshemchug, buttonda,
             buttonda2, button3da, doublegold, doublegoldp, doubleuron>;
}  // namespace quir
