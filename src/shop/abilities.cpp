/*
 * Sells levels of passive damage: a press pays from the row's stock and raises the shared damage
 * per second, while each step rewrites the labels.
 */
#include "shop/abilities.hpp"

#include "core/passivedamage.hpp"
#include "core/world.hpp"

namespace quir {

bool PassiveAbilityBase::buy(int32_t cost) {
  // A stored level past the cap counts as capped.
  if (level_ >= row_.cap) return false;
  int32_t& stock = stockOf(hub, row_.currency);
  if (!covers(stock, cost)) return false;
  sat::addTo(hub.get<passivedamage>().damage_sec, row_.damageSec);
  sat::addTo(level_, 1);
  sat::subFrom(stock, cost);
  return true;
}

void PassiveAbilityBase::step() { levelText.setNumber(level_, {}, row_.capText); }

void GrowingAbility::OnClick() {
  // The price rises only after a paid purchase: 100, then 200, then 300.
  if (buy(pricesecone)) sat::addTo(pricesecone, row_.priceStep);
}

void GrowingAbility::step() {
  PassiveAbilityBase::step();
  priceseconetext.setNumber(pricesecone);
}

}  // namespace quir
