/*
 * Counts the 1800 seconds only while no gift is waiting; taking one pays 2 gems and sets the count
 * going again.
 */
#include "boosts/expeditions_gift.hpp"

#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

void regefree::step() {
  mintext.setSeconds(atimeStart, {}, "sec");
  if (askr_gotow == 0) atimeStart -= hub.dt();
  if (atimeStart <= 0.0f) {
    askr_gotow = 1;
    aschet = 0;
    atimeStart = kFreeGiftSeconds;
  }
}

void regefree::OnClick() {
  if (askr_gotow != 1) return;
  sat::addTo(hub.get<molitwaone>().almas, 2);
  askr_gotow = 0;
}

}  // namespace quir
