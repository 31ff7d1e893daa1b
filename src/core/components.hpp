// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "core/afkgalka.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/shell/letters.hpp"
#include "core/shell/playername.hpp"
#include "core/shell/shell.hpp"
#include "core/shell/tabs.hpp"
#include "core/shell/tutorial.hpp"

namespace quir {
using CoreComponents =
    TypeList<Game, passivedamage, afkgalka, obuchenie, obuchclick, endobuch, PlayerName, abutshop,
             abutspell, abutsum, abutbos, abutprof, messone, messtwo, messthree, messfo,
             questopen, countenerg, exitbut, vk, ruslang, englang>;
}  // namespace quir
