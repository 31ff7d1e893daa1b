// The skins' part of what core asks: the third skin's extra experience on a kill.
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

bool thirdSkinWorn(World& w) { return w.get<sprite3buy>().skin3active == 1; }

}  // namespace quir
