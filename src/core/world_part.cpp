// The World's part that builds, loads, steps and stores this subsystem's components.
#include "core/world_parts.hpp"

#include "core/afkgalka.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/shell/letters.hpp"
#include "core/shell/playername.hpp"
#include "core/shell/shell.hpp"
#include "core/shell/tabs.hpp"
#include "core/shell/tutorial.hpp"

namespace quir {

template const WorldPart& partOf<CoreComponents>();

}  // namespace quir
