// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "boosts/abilities.hpp"
#include "boosts/ad_offers.hpp"
#include "boosts/arena_offer.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "boosts/expeditions.hpp"
#include "boosts/expeditions_gift.hpp"
#include "boosts/promo.hpp"

namespace quir {

template const WorldPart& partOf<BoostsComponents>();

}  // namespace quir
