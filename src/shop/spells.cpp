#include "shop/spells.hpp"

#include "core/world.hpp"
#include "shop/currency.hpp"
#include "shop/weapons.hpp"

namespace quir {

void SpellUpgradeBase::OnClick() {
  Player& g = player(hub);
  if (!covers(g.money, price_)) return;
  sat::subFrom(g.money, price_);
  sat::addTo(price_, row_.priceStep);
  sat::addTo(g.*(row_.multiplier), 1);
  sat::addTo(level_, 1);
  sat::addTo(percent_, row_.percentStep);
}

void SpellUpgradeBase::refreshLabels() {
  levelText.setNumber(level_);
  priceText.setNumber(price_);
  percentText.setNumber(percent_, {}, "% ");
}

// Spell 2's panel shows its level, price and percent the way spell 1's does.
void MoneySpellUpgrade::step() {
  refreshLabels();
  moneyText4.setMoney(player(hub).money);
  if (hub.get<buy3>().level >= row_.unlockLevelOfItem3) {
    predupresdenie2.hide();
    spell2activate.show();
  }
}

}  // namespace quir
