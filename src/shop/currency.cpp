/*
 * Maps a currency to a live reference to its counter, so spending writes straight through.
 */
#include "shop/currency.hpp"

#include "core/player.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/quest1.hpp"

namespace quir {

int32_t& stockOf(World& w, Currency c) {
  switch (c) {
    case Currency::Crystals: return player(w).crystall;
    case Currency::Gems: return w.get<molitwaone>().almas;
    case Currency::BlueCrystals: return w.get<quest1>().blue_crystall;
    case Currency::MiniBossTokens: return w.get<molitwaone>().eggpas;
    // Breaks to the final return, which also catches values outside the enum.
    case Currency::Vella: break;
  }
  return player(w).money;
}

}  // namespace quir
