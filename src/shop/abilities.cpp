#include "shop/abilities.hpp"

#include "core/passivedamage.hpp"
#include "core/world.hpp"

namespace quir {

template <int N>
int32_t PassiveAbility<N>::price() const {
  if constexpr (kGrowingPrice)
    return this->pricesecone;
  else
    return row.price;
}

template <int N>
void PassiveAbility<N>::OnClick() {
  // A stored level past the cap counts as capped.
  if (level() >= row.cap) return;
  int32_t& stock = stockOf(hub, row.currency);
  const int32_t cost = price();
  if (!covers(stock, cost)) return;
  sat::addTo(hub.get<passivedamage>().damage_sec, row.damageSec);
  sat::addTo(level(), 1);
  sat::subFrom(stock, cost);
  if constexpr (kGrowingPrice) sat::addTo(this->pricesecone, row.priceStep);
}

template <int N>
void PassiveAbility<N>::step() {
  levelText.setNumber(level(), {}, row.capText);
  if constexpr (kGrowingPrice) this->priceseconetext.setNumber(this->pricesecone);
}

template class PassiveAbility<1>;
template class PassiveAbility<2>;
template class PassiveAbility<3>;
template class PassiveAbility<4>;

}  // namespace quir
