/*
 * Carries out weapon purchases and writes their results to the labels. A click pays in the row's
 * currency, then raises price, damage and level, with labels last. The tutorial item wraps that
 * purchase with unlocks and hints.
 */
#include "shop/weapons.hpp"

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/world.hpp"
#include "progress/story.hpp"

namespace quir {

void WeaponItemBase::OnClick() {
  Game& g = hub.get<Game>();
  int32_t& stock = stockOf(hub, row_.currency);
  if (!covers(stock, price)) return;
  // Paid before raisePrice() changes price, or the buyer would be charged the next level's price.
  sat::subFrom(stock, price);
  raisePrice();
  sat::addTo(g.damage, row_.damage);
  if (row_.damageSec != 0) sat::addTo(hub.get<passivedamage>().damage_sec, row_.damageSec);
  sat::addTo(level, 1);
  writeLabelsAfterPurchase();
}

// Saturating: a price that reached the 32-bit limit stays there.
void WeaponItemBase::raisePrice() {
  switch (row_.growth) {
    // Item 1 goes 2, 4, 8; item 2, on Steps, goes 50, 100, 150.
    case Growth::Doubles: sat::mulBy(price, 2); break;
    case Growth::Steps: sat::addTo(price, row_.step); break;
  }
}

void WeaponItemBase::writeLabelsAfterPurchase() {
  Game& g = hub.get<Game>();
  if (row_.refreshesMoney) g.moneyText.setMoney(g.money);
  // Saved items rewrite these labels in step() through refreshLabels(), so only the others need it
  // here.
  if (!row_.saved()) {
    priceText.setNumber(price);
    g.damageText.setNumber(g.damage);
    levelText.setNumber(level);
  }
}

void WeaponItemBase::refreshLabels() {
  Game& g = hub.get<Game>();
  if (row_.priceInThousands)
    priceText.setNumber(price / 1000, {}, "K");
  else
    priceText.setNumber(price);
  g.damageText.setNumber(g.damage);
  levelText.setNumber(level);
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
  if (level >= 5) {
    predupresdenie.hide();
    superudarprice.show();
    spellactive.show();
  }
  // Each later press sets 1 again, so tutorialFinished is what keeps the hint from returning.
  if (proshlapokupka == 1 && storyState(hub).tutorialFinished == 0) {
    otklpodskaska.hide();
    wklpodskaska.show();
  }
}

}  // namespace quir
