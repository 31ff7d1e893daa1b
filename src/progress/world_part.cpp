// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "progress/achievements.hpp"
#include "progress/level_rewards.hpp"
#include "progress/quest1.hpp"
#include "progress/story_claims.hpp"

namespace quir {

template const WorldPart& partOf<ProgressComponents>();

}  // namespace quir
