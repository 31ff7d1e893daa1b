// The components of this subsystem, in their per-step order.
#pragma once
#include "boosts/abilities.hpp"
#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "boosts/expeditions.hpp"
#include "boosts/expeditions_gift.hpp"
#include "boosts/promo.hpp"
#include "core/typelist.hpp"

namespace quir {
using BoostsComponents =
    TypeList<adthree, butda2, butda2ha, butda3ha, yesenergy, butda3, yesshemchug, buttonda,
             buttonda2, button3da, doublegold, doublegoldp, doubleuron, regeexpone, regeexptwo,
             regefree, expgetloot, expgetloottw, scrinput, cheat, timer, timer2, timer3, timer4>;
}  // namespace quir
