/*
 * Sells the weapon items: a press checks the stock, pays, raises the price, then adds damage and a
 * level. Prices and tap damage live in Game; labels are rewritten each step for saved items and at
 * the purchase for the rest. Item 1 adds its tutorial and the unlocking of spell 1.
 */
#include "shop/weapons.hpp"

#include "core/passivedamage.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

void WeaponItemBase::OnClick() {
  Game& g = hub.get<Game>();
  int32_t& stock = stockOf(hub, row_.currency);
  int32_t& price = g.*(row_.price);
  if (!covers(stock, price)) return;
  // Pay before raising: price refers to the field in Game, so the reverse order would charge the
  // next price.
  sat::subFrom(stock, price);
  raisePrice(price);
  sat::addTo(g.damage, row_.damage);
  if (row_.damageSec != 0) sat::addTo(hub.get<passivedamage>().damage_sec, row_.damageSec);
  sat::addTo(level_, 1);
  writeLabelsAfterPurchase();
}

// Saturating: a price that reached the 32-bit limit stays there.
void WeaponItemBase::raisePrice(int32_t& price) const {
  switch (row_.growth) {
    case Growth::Doubles: sat::mulBy(price, 2); break;
    case Growth::Steps: sat::addTo(price, row_.step); break;
  }
}

void WeaponItemBase::writeLabelsAfterPurchase() {
  Game& g = hub.get<Game>();
  if (row_.refreshesMoney) g.moneyText.setMoney(g.money);
  if (!row_.saved()) {
    (g.*(row_.priceLabel)).setNumber(g.*(row_.price));
    g.damageText.setNumber(g.damage);
    levelText.setNumber(level_);
  }
}

void WeaponItemBase::refreshLabels() {
  Game& g = hub.get<Game>();
  const int32_t price = g.*(row_.price);
  // Integer division drops the remainder: 925000 reads 925K, 1999 would read 1K.
  if (row_.priceInThousands)
    (g.*(row_.priceLabel)).setNumber(price / 1000, {}, "K");
  else
    (g.*(row_.priceLabel)).setNumber(price);
  g.damageText.setNumber(g.damage);
  levelText.setNumber(level_);
}

void WeaponItemBase::PlayAudio(std::string_view clip) {
  hub.scene().playSound(row_.component, clip);
}

void TutorialWeapon::OnClick() {
  proshlapokupka = 1;  // the tutorial counts the press, bought or not
  WeaponItemBase::OnClick();
}

void TutorialWeapon::step() {
  refreshLabels();
  // Tested every step, not at the purchase, so a level restored from the record unlocks the spell
  // too.
  if (levelitem1 >= 5) {
    predupresdenie.hide();
    superudarprice.show();
    spellactive.show();
  }
  if (proshlapokupka == 1 && hub.get<molitwaone>().greatobuchenuie == 0) {
    otklpodskaska.hide();
    wklpodskaska.show();
  }
}

}  // namespace quir
