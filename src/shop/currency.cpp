/*
 * Maps each currency to the counter holding it, by reference, so a purchase subtracts from the
 * owner's own field.
 */
#include "shop/currency.hpp"

#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/quest1.hpp"

namespace quir {

int32_t& stockOf(World& w, Currency c) {
  switch (c) {
    case Currency::Crystals: return w.get<Game>().crystall;
    case Currency::Gems: return w.get<molitwaone>().almas;
    case Currency::BlueCrystals: return w.get<quest1>().blue_crystall;
    case Currency::MiniBossTokens: return w.get<molitwaone>().eggpas;
    // Shares the final return with values outside the enum.
    case Currency::Vella: break;
  }
  return w.get<Game>().money;
}

}  // namespace quir
