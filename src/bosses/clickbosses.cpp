#include "bosses/clickbosses.hpp"

#include "bosses/boss_tables.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/quest1.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

template <int N>
void RegularBoss<N>::OnClick() {
  if (hub.touches() != 1) return;  // no finger or two: no tap
  sat::subFrom(scoreboss, hub.get<Game>().damage);
  scorebossText.setNumber(scoreboss);
}

template <int N>
void RegularBoss<N>::restoreHealth() {
  if (const auto row = bossRow(N, hub.get<bossslos>().slos)) scoreboss = row->fullHealth;
}

template <int N>
void RegularBoss<N>::step() {
  scorebossText.setNumber(scoreboss);
  if (scoreboss > 0) return;
  kill();
}

template <int N>
void RegularBoss<N>::kill() {
  scoreboss = 0;
  markKill();
  bossbattle11.hide();
  // The reward follows the difficulty at the moment of the kill.
  const int32_t slos = hub.get<bossslos>().slos;
  if (const auto row = bossRow(N, slos)) {
    sat::addTo(hub.get<Game>().crystall, row->killCrystals);
    (slos == 1 ? hardLoot : bosslootik1).show();
    scoreboss = row->fullHealth;
    if (slos == 1) markHardKill();
  }
  auto& countdown = hub.get<FightTimer<N>>();
  countdown.schetboss = 0;
  countdown.timeStartboss = kFightSeconds;
  drawEnergy();
}

template <int N>
void RegularBoss<N>::markKill() {
  molitwaone& m = hub.get<molitwaone>();
  if constexpr (N == 0) {
    m.cubdead = 1;
    hub.get<quest1>().killtoxic = 1;  // quest 2 of the chain waits for this boss
  } else {
    m.cubdead2 = 1;
  }
}

template <int N>
void RegularBoss<N>::markHardKill() {
  molitwaone& m = hub.get<molitwaone>();
  if constexpr (N == 0)
    m.cubdead3 = 1;
  else
    sat::addTo(m.cubdead4, 1);  // counts hard kills
}

// Skin 2 brings a one-in-nine chance of a boss energy per kill.
template <int N>
void RegularBoss<N>::drawEnergy() {
  if (hub.get<sprite2buy>().skin2active != 1) return;
  energyDraw = hub.random().range(1, 9);
  if (energyDraw == 7) sat::addTo(hub.get<kolotitbossa>().energy, 1);
}

template <int N>
void ResetHealth<N>::OnClick() {
  hub.get<RegularBoss<N>>().restoreHealth();
}

template class RegularBoss<0>;
template class RegularBoss<1>;
template class ResetHealth<0>;
template class ResetHealth<1>;

void clickboss3::setup() { scoreboss3 = kDragonHealth; }

void clickboss3::OnClick() {
  sat::subFrom(scoreboss3, hub.get<Game>().damage);
  scorebossText.setNumber(scoreboss3);
}

void clickboss3::step() {
  scorebossText.setNumber(scoreboss3);
  if (scoreboss3 > 0) return;
  bossbattle11.hide();
  bosslootik2hard.show();
  sat::addTo(hub.get<molitwaone>().almas, kDragonGems);
  scoreboss3 = kDragonHealth;
  auto& countdown = hub.get<boss5cript>();
  countdown.schetboss = 0;
  countdown.timeStartboss = kFightSeconds;
}

}  // namespace quir
