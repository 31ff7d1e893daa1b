// What a shop price is paid in. Every stock is a counter of some component; the shop names it by
// this enum and reaches the counter through stockOf.
#pragma once
#include <cstdint>

namespace quir {

class World;

enum class Currency {
  Vella,           // Game.money
  Crystals,        // Game.crystall
  Gems,            // molitwaone.almas
  BlueCrystals,    // quest1.blue_crystall
  MiniBossTokens,  // molitwaone.eggpas
};

int32_t& stockOf(World& w, Currency c);

// The shared rule of every purchase: a stock that does not cover the price refuses silently.
inline bool covers(int32_t stock, int32_t price) { return stock >= price; }

}  // namespace quir
