// The roster's part of what core asks: the mini-boss tokens.
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

void payMiniBossToken(World& w) { sat::addTo(w.get<molitwaone>().eggpas, 1); }

}  // namespace quir
