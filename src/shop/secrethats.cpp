#include "shop/secrethats.hpp"

#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

// The purchase does not ask whether the hat is held already: the button is gone from the next
// step on, so only a second press in the same step buys it twice.
template <int N>
void SecretHat<N>::OnClick() {
  int32_t& gems = stockOf(hub, Currency::Gems);
  if (!covers(gems, row.gems)) return;
  sat::subFrom(gems, row.gems);
  sat::addTo(hub.get<openloot1>().*(row.counter), 1);
  hub.get<Game>().*(row.owned) = 1;
}

template <int N>
void SecretHat<N>::step() {
  if (hub.get<openloot1>().*(row.counter) >= 1) buyButton.hide();
  if constexpr (row.showsGems) this->almascountext.setNumber(hub.get<molitwaone>().almas);
}

template class SecretHat<1>;
template class SecretHat<2>;
template class SecretHat<3>;
template class SecretHat<4>;
template class SecretHat<5>;

}  // namespace quir
