// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "heroes/hero_actions.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/prayers.hpp"

namespace quir {
using HeroesComponents = TypeList<
    molitwaone, molitwatwo, molitwathree, molitwafo,
    lvlupnerith, lvlupseffa, lvlupilvane, lvlupwendral, lvlupvardun, lvluppimsy, lvluphalvra,
    lvlupcorvel, lvluptindra, lvluporlith, lvlupbressa,
    barnerithup, barseffaup, barilvaneup, barwendralup, barvardunup, barpimsy, barhalvra,
    Barcorvel, bartindra, barorlith, barbressa,
    sellsoulnerith, sellsoulseffa, sellsoulilvane, sellsoulwendral, sellsoulvardun, sellsoulpimsy,
    sellsoulhalvra, sellsoulcorvel, sellsoultindra, sellsoulorlith, sellsoulbressa>;
}  // namespace quir
