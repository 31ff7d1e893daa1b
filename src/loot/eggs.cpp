/*
 * Takes an egg from purchase through its incubator to the pet it hatches, with all counters kept
 * in eggb1. Buying raises a stock, placing moves one egg from stock into hit points, taps lower
 * those by the player's damage, and the next step of the tap target hatches the pet once they are
 * used up. The rows of kEggKinds let both kinds share this code, and the other step methods only
 * refresh labels and buttons.
 */
#include "loot/eggs.hpp"

#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

const EggKind kEggKinds[2] = {
    {&Game::money, 100000, &eggb1::counteggone, &eggb1::hpeggone, 10000000, 1},
    {&Game::crystall, 10, &eggb1::counteggtwo, &eggb1::hpeggtwo, 11000000, 5}};

// Counter and team totals rise together, so code that removes a pet must also lower damagepet and
// hppet.
void addPet(eggb1& e, int pet) {
  if (pet < 1 || pet > 8) return;
  const PetRow& p = kPets[pet - 1];
  sat::addTo(e.*p.count, 1);
  sat::addTo(e.damagepet, p.damage);
  sat::addTo(e.hppet, p.hp);
}

namespace {

// The row's member pointer picks the currency: 100000 money for the common egg, 10 crystall for
// the rare one. A balance below the price changes nothing.
void buyEgg(World& w, const EggKind& k) {
  int32_t& currency = w.get<Game>().*k.currency;
  if (currency < k.price) return;
  currency -= k.price;
  sat::addTo(w.get<eggb1>().*k.stock, 1);
}

// One egg of each kind in its incubator at a time.
void placeEgg(World& w, const EggKind& k, const Obj& egg) {
  eggb1& e = w.get<eggb1>();
  // Tested before anything changes, so a tap on an occupied incubator costs no egg.
  if (e.*k.hp != 0 || e.*k.stock < 1) return;
  e.*k.stock -= 1;
  egg.show();
  e.*k.hp = k.placedHp;
}

void showHp(const Obj& label, int32_t hp) { label.setNumber(hp, {}, " HP"); }
void showDamage(World& w, const Obj& label) {
  label.setNumber(w.get<Game>().damage, "DMG: ");
}

}  // namespace

void eggb1::OnClick() { buyEgg(hub, kEggKinds[0]); }

void eggb1::step() {
  eggcountone.setNumber(counteggone, "x");
  showDamage(hub, damageTextEgg);
  for (const PetRow& p : kPets) (this->*p.label).setNumber(this->*p.count, "x");
  damagepetText.setNumber(damagepet);
  hppetText.setNumber(hppet);
}

void eggb2::OnClick() { buyEgg(hub, kEggKinds[1]); }

void eggb2::step() {
  eggcounttwo.setNumber(hub.get<eggb1>().counteggtwo, "x");
  showDamage(hub, damageTextEggtwo);
}

void egguse1::OnClick() { placeEgg(hub, kEggKinds[0], egg1obj); }

void egguse1::step() {
  const eggb1& e = hub.get<eggb1>();
  showHp(hptext, e.hpeggone);
  // While an egg incubates its speed-ups are offered; the merge hint does not come back.
  if (e.hpeggone > 0 || e.hpeggtwo > 0) {
    batlepetsbut.hide();
    sliyaniepetsbut.hide();
    button5kk.show();
    button1kk.show();
  } else if (e.hpeggone == 0 && e.hpeggtwo == 0) {
    batlepetsbut.show();
    button5kk.hide();
    button1kk.hide();
  }
}

void egguse2::OnClick() { placeEgg(hub, kEggKinds[1], egg2obj); }

void egguse2::step() { showHp(hptext, hub.get<eggb1>().hpeggtwo); }

const Obj* EggTargetBase::picture(int32_t draw) const {
  switch (draw) {
    case 1:
      return &commloot1;
    case 2:
      return &commloot2;
    case 3:
      return &commloot3;
    case 4:
      return &commloot4;
    default:
      return nullptr;
  }
}

// Every tap redraws the pet, so the one that hatches is the one drawn by the breaking tap.
void EggTargetBase::OnClick() {
  commoneggloot = 0;
  for (int32_t k = 1; k <= 4; ++k) picture(k)->hide();
  commoneggloot = hub.random().range(1, 4);
  sat::subFrom(hub.get<eggb1>().*kEggKinds[kind_].hp, hub.get<Game>().damage);
}

void EggTargetBase::step() {
  eggb1& e = hub.get<eggb1>();
  int32_t& hp = e.*kEggKinds[kind_].hp;
  if (hp > 0) return;
  // Drops any overshoot below zero, since placeEgg accepts a new egg only when this is exactly 0.
  hp = 0;
  eggclick.hide();
  // This is reached on every step while no egg is placed. A draw of 0 has no picture, so nothing
  // hatches again.
  if (const Obj* hatched = picture(commoneggloot)) {
    hatched->show();
    // The draw counts from 1, hence the minus 1: a rare egg with draw 3 gives 5 + 3 - 1 = pet 7.
    addPet(e, kEggKinds[kind_].firstPet + commoneggloot - 1);
    commoneggloot = 0;
  }
}

}  // namespace quir
