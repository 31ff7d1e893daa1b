/*
 * A click pays the letter's crystals and sets its claimed flag, which then stops both a second
 * payment and the level check's show.
 */
#include "core/shell/letters.hpp"

#include "core/player.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

void LetterBase::OnClick() {
  int32_t& claimed = letterClaimed(hub, row_);
  if (claimed != 0) return;
  sat::addTo(player(hub).crystall, kLetters[static_cast<size_t>(row_)].crystals);
  claimed = 1;
  samopismo.hide();
  wnutripisma.hide();
}

// Runs on every step, so without the claimed test a paid letter would reappear right after OnClick
// hides it.
void LetterBase::showAtLevelTwo() {
  if (player(hub).level >= 2 && letterClaimed(hub, row_) == 0) samopismo.show();
}

}  // namespace quir
