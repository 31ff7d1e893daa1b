// The shop's part of what core asks: the tutorial's end moves the first weapon's tutorial on.
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "shop/weapons.hpp"

namespace quir {

void endFirstWeaponTutorial(World& w) { w.get<buy1>().proshlapokupka = 2; }

}  // namespace quir
