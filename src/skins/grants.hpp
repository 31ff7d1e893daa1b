// What owning a premium hero brings to the skins, run inside the battle's step (installed by the
// World).
#pragma once

namespace quir {

class Game;
class World;

// A premium hero owns its skin, and the skin's lock gives way to its mark.
void grantPremiumSkins(Game& g, World& w);

}  // namespace quir
