// What owning a hat or a pod brings, run inside the battle's step (installed by the World).
#pragma once

namespace quir {

class Game;
class World;

// An owned hat or pod is unlocked and pays its damage bonus once, remembered by its own saved
// flag.
void grantHatsAndPods(Game& g, World& w);

}  // namespace quir
