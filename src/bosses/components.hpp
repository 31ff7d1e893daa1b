// The components of this subsystem, in their per-step order.
#pragma once
#include "bosses/arena.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/clickbosses.hpp"
#include "bosses/dragon.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"
#include "core/typelist.hpp"

namespace quir {
using BossesComponents =
    TypeList<kolotitbossa, kolotitbossa2, bossslos, bossslos2, boss1script, boss3script,
             boss5cript, boss2cript, boss4cript, boss6cript, clickboss1, clickboss2, clickboss3,
             reloadhp, reloadhp2, skorrathregen, kolotitboss3, minuskskorrath, skorrathbattle,
             fireeyea, gogoaren, arendmgup, adsarena>;
}  // namespace quir
