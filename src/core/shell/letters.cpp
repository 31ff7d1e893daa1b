/*
 * Pays a letter's crystals on the first click and puts its two objects away.
 */
#include "core/shell/letters.hpp"

#include "core/game.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

template <int N>
void Letter<N>::OnClick() {
  // This is a reference into the story's state: setting it to 1 below also stops showAtLevelTwo
  // from showing letter one again.
  int32_t& claimed = letterClaimed(hub, N);
  if (claimed != 0) return;
  sat::addTo(hub.get<Game>().crystall, kLetters[N].crystals);
  claimed = 1;
  samopismo.hide();
  wnutripisma.hide();
}

template <int N>
void Letter<N>::showAtLevelTwo() {
  if (hub.get<Game>().level >= 2 && letterClaimed(hub, 0) == 0) samopismo.show();
}

template class Letter<0>;
template class Letter<1>;
template class Letter<2>;
template class Letter<3>;

}  // namespace quir
