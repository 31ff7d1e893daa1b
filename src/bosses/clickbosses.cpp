#include "bosses/clickbosses.hpp"

#include "bosses/boss_tables.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/story.hpp"
#include "progress/quest1.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace {

// What a kill marks for the chapter quests and which fight timer it stops, per boss.
struct BossKillRow {
  int32_t Story::*killed;      // set to 1 at every kill
  int32_t quest1::*questKill;       // also set to 1 at every kill, or none
  int32_t Story::*hardKilled;  // a hard kill ...
  bool countsHardKills;             // ... counts, or is set to 1
  RegularBossBase& (*boss)(World&);
  FightTimerBase& (*fightTimer)(World&);
};
const BossKillRow kBossKills[2] = {
    // Quest 2 of the chain waits for boss 1.
    {&Story::clickBoss1Kills, &quest1::killtoxic, &Story::clickBoss1HardKills, false,
     [](World& w) -> RegularBossBase& { return w.get<clickboss1>(); },
     [](World& w) -> FightTimerBase& { return w.get<boss1script>(); }},
    {&Story::clickBoss2Kills, nullptr, &Story::clickBoss2HardKills, true,
     [](World& w) -> RegularBossBase& { return w.get<clickboss2>(); },
     [](World& w) -> FightTimerBase& { return w.get<boss3script>(); }},
};

}  // namespace

// Until a start or the set-up gives the health of a difficulty, the boss stands at full normal
// health rather than at 0, which would count as a kill at every step.
RegularBossBase::RegularBossBase(World& w, int boss)
    : Component(w), scoreboss(kRegularBosses[boss][0].fullHealth), boss_(boss) {}

void RegularBossBase::OnClick() {
  if (hub.touches() != 1) return;  // no finger or two: no tap
  sat::subFrom(scoreboss, hub.get<Game>().damage);
  scorebossText.setNumber(scoreboss);
}

void RegularBossBase::restoreHealth() {
  if (const auto row = bossRow(boss_, hub.get<bossslos>().slos)) scoreboss = row->fullHealth;
}

void RegularBossBase::step() {
  scorebossText.setNumber(scoreboss);
  if (scoreboss > 0) return;
  kill();
}

void RegularBossBase::kill() {
  const BossKillRow& k = kBossKills[boss_];
  Story& m = storyState(hub);
  scoreboss = 0;
  m.*k.killed = 1;
  if (k.questKill) hub.get<quest1>().*k.questKill = 1;
  bossbattle11.hide();
  // The reward follows the difficulty at the moment of the kill.
  const int32_t slos = hub.get<bossslos>().slos;
  if (const auto row = bossRow(boss_, slos)) {
    sat::addTo(hub.get<Game>().crystall, row->killCrystals);
    (slos == 1 ? hardLoot : bosslootik1).show();
    scoreboss = row->fullHealth;
    if (slos == 1) {
      if (k.countsHardKills)
        sat::addTo(m.*k.hardKilled, 1);
      else
        m.*k.hardKilled = 1;
    }
  }
  FightTimerBase& countdown = k.fightTimer(hub);
  countdown.schetboss = 0;
  countdown.timeStartboss = kFightSeconds;
  drawEnergy();
}

// Skin 2 brings a one-in-nine chance of a boss energy per kill.
void RegularBossBase::drawEnergy() {
  if (hub.get<sprite2buy>().skin2active != 1) return;
  energyDraw = hub.random().range(1, 9);
  if (energyDraw == 7) sat::addTo(hub.get<kolotitbossa>().energy, 1);
}

void ResetHealthBase::OnClick() { kBossKills[boss_].boss(hub).restoreHealth(); }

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
