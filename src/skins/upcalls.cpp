// The skins' part of what core asks: the third skin's extra experience on a kill, and the
// closet that Game's record and labels name.
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "skins/closet.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

bool thirdSkinWorn(World& w) { return w.get<sprite3buy>().skin3active == 1; }

SkinCloset& skinCloset(World& w) { return w.get<spriteexcbuy>().closet; }

int32_t& skinOwnedFlag(World& w, int skin) { return closetSkinOwned(w, skin); }
Obj& premiumSkinOffer(World& w, int hero) {
  return skinCloset(w).premiumOffer[static_cast<size_t>(hero - 1)];
}
Obj& premiumSkinMark(World& w, int hero) {
  return skinCloset(w).premiumMark[static_cast<size_t>(hero - 1)];
}

}  // namespace quir
