/*
 * Trades the player's currencies for hero levels and damage, and souls for crystall. The presses
 * change the levels and souls kept in molitwaone and the player's totals; the steps only read the
 * level and set the texts and controls to fit it.
 */
#include "heroes/hero_actions.hpp"

#include "core/passivedamage.hpp"
#include "core/world.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

using namespace hero;

namespace {

bool gateHolds(World& hub, const Hero& h) {
  const Player& g = player(hub);
  switch (h.gate) {
    case LevelGate::Always: return true;
    case LevelGate::SkinTwo: return hub.get<sprite2buy>().skin2active >= 1;
    case LevelGate::SkinThree: return hub.get<sprite3buy>().skin3active >= 1;
    case LevelGate::CharacterLevelFour: return g.tek_lvl >= 4;
    // Only this gate uses h.premium as an index, so a hero with this gate must name a valid
    // premium hero there.
    case LevelGate::Unlocked:
      return hub.get<molitwaone>().premium.owned[static_cast<size_t>(h.premium)] >= 1;
  }
  return false;
}

void addDamage(World& hub, int32_t tap, int32_t perSecond) {
  sat::addTo(player(hub).damage, tap);
  sat::addTo(hub.get<passivedamage>().damage_sec, perSecond);
}

}  // namespace

// The level is not tested: the caps exist only through the controls the steps hide.
void HeroLevelUpBase::OnClick() {
  const Hero& h = kHeroes[hero_];
  Player& g = player(hub);
  // Everything is tested before anything is paid, so a refused press costs nothing.
  if (!gateHolds(hub, h) || g.bones < kLevelUpMasks || g.bolt < kLevelUpMushrooms) return;
  sat::subFrom(g.bones, kLevelUpMasks);
  sat::subFrom(g.bolt, kLevelUpMushrooms);
  sat::addTo(hub.get<molitwaone>().heroLevel[hero_], 1);
  addDamage(hub, kLevelUpDamage, kLevelUpDamagePerSecond);
}

void HeroLevelUpBase::step() {
  const int32_t l = hub.get<molitwaone>().heroLevel[hero_];
  lvltext.setPair(l, " / ", kFirstCap, {}, "Lv. ");
  if (l == kFirstCap) nerithlvlup.hide();
}

// One press ascends once at most: after the first ascension the level is 21.
void HeroAscensionBase::OnClick() {
  molitwaone& r = hub.get<molitwaone>();
  int32_t& level = r.heroLevel[hero_];
  int32_t& souls = r.souls[hero_];
  Player& g = player(hub);
  for (const Ascension& a : kAscensions) {
    // The level must equal the row's: at 20 the row from 20 applies and makes it 21, while 19 or
    // 21 skips that row.
    if (level != a.fromLevel || souls < a.souls || g.money < a.vella) continue;
    sat::subFrom(souls, a.souls);
    sat::subFrom(g.money, a.vella);
    level = a.fromLevel + 1;
    addDamage(hub, a.damage, a.damagePerSecond);
    (this->*a.control).hide();
  }
}

void HeroAscensionBase::step() {
  const int32_t l = hub.get<molitwaone>().heroLevel[hero_];
  if (l >= kFirstCap + 1) {
    nerithstartext.hide();
    neriknewlvl.show();
  }
  if (l == kFirstCap) upp.show();
  if (l == kFirstCap + 1) lvlupbonusnew.show();
  // The cap shown is the one the hero is working towards: the second up to and including that
  // level, the last from one above it.
  nerithnewlvl.setPair(l, " / ", l <= kSecondCap ? kSecondCap : kLastCap, {}, "Lv. ");
  if (l == kSecondCap) {
    upp2.show();
    lvlupbonusnew.hide();
  }
  if (l >= kSecondCap + 1) {
    lvlupbonusnew.show();
    upp2.hide();
    // Must come after the show above, which also runs at the last cap and would otherwise win.
    if (l == kLastCap) lvlupbonusnew.hide();
  }
}

void HeroSoulSaleBase::OnClick() {
  int32_t& souls = hub.get<molitwaone>().souls[hero_];
  // Keeps the count from going below zero and pays nothing without a soul.
  if (souls < 1) return;
  sat::subFrom(souls, 1);
  sat::addTo(player(hub).crystall, kSoulPrice);
}

}  // namespace quir
