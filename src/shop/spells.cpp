#include "shop/spells.hpp"

#include "core/world.hpp"
#include "shop/currency.hpp"
#include "shop/weapons.hpp"

namespace quir {

template <int N>
void SpellUpgrade<N>::OnClick() {
  Game& g = hub.get<Game>();
  if (!covers(g.money, price())) return;
  sat::subFrom(g.money, price());
  sat::addTo(price(), row.priceStep);
  sat::addTo(g.*(row.multiplier), 1);
  sat::addTo(level(), 1);
  sat::addTo(percent(), row.percentStep);
}

template <int N>
void SpellUpgrade<N>::step() {
  refreshLabels();
  if constexpr (kOwnLock) unlock();
}

// Spell 2's panel shows its level, price and percent the way spell 1's does.
template <int N>
void SpellUpgrade<N>::refreshLabels() {
  levelText.setNumber(level());
  priceText.setNumber(price());
  percentText.setNumber(percent(), {}, "% ");
  if constexpr (kOwnLock) this->moneyText4.setMoney(hub.get<Game>().money);
}

template <int N>
void SpellUpgrade<N>::unlock() {
  if constexpr (kOwnLock) {
    if (hub.get<buy3>().levelitem3 >= row.unlockLevelOfItem3) {
      this->predupresdenie2.hide();
      this->spell2activate.show();
    }
  }
}

template class SpellUpgrade<1>;
template class SpellUpgrade<2>;

}  // namespace quir
