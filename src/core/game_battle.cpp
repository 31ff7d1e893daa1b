// Game: the progress phases of the per-step update — chapters, the mini-boss, drops, boss energy,
// arena entries, the kill with the next enemy and the level-up, the character level and clamps.
// Comparisons are exact (64-bit); counters change only through the saturating helpers.
#include "core/battle_tables.hpp"
#include "core/game.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

// One arena entry every 3 levels.
void Game::countArenaEntry() {
  if (threeh != level) return;
  threeh = sat::add(level, 3);
  sat::addTo(battlewhod, 1);
}

// Every hundred levels a new chapter and its picture.
void Game::changeChapter() {
  if (level != sotka) return;
  sotka = sat::add(level, 100);
  sat::addTo(glawa, 1);
  okactive = 1;
  entry(levelkrugi, currentlevelkrugi).hide();
  currentlevelkrugi = nextIndex(currentlevelkrugi, levelkrugi.size());
  entry(levelkrugi, currentlevelkrugi).show();
}

// The mini-boss pays ten vella a level (double gold does not apply) and a token.
void Game::rewardMiniBoss() {
  if (minibosshp > 0) return;
  minibosscount = 1;
  if (minibossactive != 1) return;
  const int32_t reward = sat::mul(level, 10);
  sat::addTo(money, reward);
  payMiniBossToken(hub);
  minibossrewardText.setNumber(reward);
  minibosscount = 0;
  minibosshpText.setText("0 HP");
  minibossactive = 0;
  prostohppanel.show();
  minibosshppanel.hide();
  // The normal enemy comes back with the hit points it waited with.
  entry(units, currentMonster).show();
  entry(miniboss, currentminiboss).hide();
  randomshemchug = hub.random().range(1, 3);
  if (randomshemchug == 2) {
    sat::addTo(shemchug, 1);
    randomshemchug = 0;
  }
  dobiwoff.show();
  osnowattack.hide();
}

// Runs before the kill moves the cycle on, so it concerns the enemy just dead.
void Game::rollDrops() {
  if (score > 0) return;
  if (currentMonster == 4) {
    randombolt = hub.random().range(1, 4);
    if (randombolt == 3) {
      sat::addTo(bolt, 1);
      boltletit.play("boltletit");
      randombolt = 0;
    }
  }
  if (currentMonster == 7) {
    randombones = hub.random().range(1, 4);
    if (randombones == 2) {
      sat::addTo(bones, 1);
      bonesletitanim.play("bonesletitanim");
      randombones = 0;
    }
  }
}

// One boss energy every 20 levels.
void Game::grantBossEnergy() {
  if (int64_t{level} != int64_t{nullobj} + 20) return;
  nullobj = level;
  payLevelBossEnergy(hub);
  levelenergyanim.play("energylevelanim");
}

// The hit-point animation of a tap follows the enemy on screen.
void Game::followShownEnemy() { animscore = currentMonster; }

// The kill.
void Game::payKill() {
  if (score > 0) return;
  checkIdle();
  scoreText.setText("0 HP");
  entry(units, currentMonster).hide();
  countStoryKills();
  rollChanceFinds();
  moveToNextEnemy();
  rollExtraExperience();
  sat::addTo(exp, 1);
  expText.setNumber(exp);
  entry(units, currentMonster).show();
  setNextEnemyHitPoints();
  raiseLevel();
}

void Game::checkIdle() {
  afkcheker = hub.random().range(1, 249);
  if (afkcheker != 43) return;
  prowerkaafk.show();
  prowerkaafk2.show();
  bitwa.hide();
}

void Game::countStoryKills() { countKillForStory(hub); }

void Game::rollChanceFinds() { rollStoryFinds(hub, *this); }

void Game::moveToNextEnemy() {
  currentMonster = nextIndex(currentMonster, units.size());
  sat::addTo(money, goldschet123 != 0 ? int64_t{level} * 2 : int64_t{level});
  moneyText.setMoney(money);
  sat::addTo(killstat, 1);
  if (currentMonster == 0) killstattext.setNumber(killstat);
}

void Game::rollExtraExperience() {
  if (!thirdSkinWorn(hub)) return;
  randomexp = hub.random().range(1, 99);
  if (randomexp == 3 || randomexp == 33 || randomexp == 99) {
    randomexp = 0;
    sat::addTo(exp, 1);
  }
}

// Uses the level before the level-up: the first enemy of a new level keeps the old level's hit
// points.
void Game::setNextEnemyHitPoints() {
  if (level < 1) return;
  score = sat::mul(level, hpMultiplier(level));
}

void Game::raiseLevel() {
  if (killstat <= 9) return;
  killstat = 0;
  sat::addTo(level, 1);
  if (level < sotka) {
    levelminiText.setNumber(edinica);
    sat::addTo(edinica, 1);
  }
}

// Every fifth level the mini-boss, with ten times the hit points of the waiting enemy.
void Game::startMiniBoss() {
  if (int64_t{level} != int64_t{odinn} * 5) return;
  minibossactive = 1;
  onetextminiboss.play("1textminiboss");
  entry(units, currentMonster).hide();
  sat::addTo(odinn, 1);
  prostohppanel.hide();
  minibosshppanel.show();
  minibosshp = sat::mul(score, 10);
  entry(miniboss, currentminiboss).hide();
  currentminiboss = nextIndex(currentminiboss, miniboss.size());
  entry(miniboss, currentminiboss).show();
}

// At most one character level a step; a larger surplus waits for the next steps.
void Game::levelUpCharacter() {
  if (exp < needexp) return;
  sat::subFrom(exp, needexp);
  sat::addTo(tek_lvl, 1);
  lvlupanim.play("lvlupanim");
  sat::addTo(needexp, 150);
}

void Game::clampCounters() {
  if (bolt < 0) bolt = 0;
  if (bones < 0) bones = 0;
  if (damage < 0) damage = 0;
}

}  // namespace quir
