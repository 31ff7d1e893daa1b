// What owning a premium hero brings, run inside the battle's step (installed by the World).
#pragma once

namespace quir {

class Game;
class World;

// Each premium hero raises the tap damage once, remembered by its own saved flag.
void grantPremiumHeroes(Game& g, World& w);

}  // namespace quir
