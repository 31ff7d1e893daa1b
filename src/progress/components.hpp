// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "progress/achievements.hpp"
#include "progress/level_rewards.hpp"
#include "progress/quest1.hpp"
#include "progress/story_claims.hpp"

namespace quir {
using ProgressComponents =
    TypeList<quest1, aquestone, aquesttwo, aquestthree, aquestfo, aquestfive, aquestsix,
             aquestseven, aquestate, aquestnine, aquestten, aquest11, aquest12, aquest13,
             aquest14, aquest15, aquest16, aquest17, aquest18, aquest19, aquest20, aquest21,
             aquest22, aquest23, aquest24, aquest25, aquest26, aquest27, ac1, ac2, getac1,
             getac12, getac13, getac14, getac2, getac22, getac32, getac42, lvl2rew, lvl2prem>;
}  // namespace quir
