// The enemy cycle: kills, levels, the mini-boss, chapters, boss energy, arena entries, drops, the
// character level and the clamps at the end of a step.
#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/battle_tables.hpp"
#include "core/game.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/story.hpp"
#include "shop/weapons.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

// Drives the battle rules one step at a time: a test puts the running Game into a chosen state,
// lets the fixture kill or tap, then checks fields, labels and which objects are shown. A kill is
// a score at zero or below when the step runs; that step pays for it and sets up the next enemy,
// while some results appear only a step later. Values queued with force are taken in order, so a
// queue must follow the order of the draws in a kill. Tests that jump to a level also set the
// counters that decide which events it still owes.
TEST(Battle, FreshStartShowsTheFirstEnemyAndTheLanguagePanel) {
  Battle f;
  Game& g = f.g();
  f.step();
  EXPECT_EQ(g.score, 5);
  EXPECT_EQ(g.damage, 1);
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.glawa, 1);
  EXPECT_EQ(g.scoreText.text(), "5 HP");
  EXPECT_EQ(g.damageText.text(), "1");
  EXPECT_EQ(g.levelText.text(), "1");
  EXPECT_EQ(g.tek_lvl_Text.text(), "1");
  EXPECT_EQ(g.expText.text(), "0 / 250");
  EXPECT_EQ(g.moneyText.text(), "0");
  EXPECT_TRUE(g.langcheck.shown());
  EXPECT_TRUE(g.units[0].shown());
  EXPECT_TRUE(g.prostohppanel.shown());
  EXPECT_FALSE(g.minibosshppanel.shown());
}

TEST(Battle, FirstKillPaysOneVellaAndBringsAnEnemyOfSevenHitPoints) {
  Battle f;
  Game& g = f.g();
  // Five taps of damage 1 take the first enemy from 5 hit points to 0. The payment comes from the
  // step below, not from the taps.
  for (int i = 0; i < 5; ++i) f.tap();
  EXPECT_EQ(g.score, 0);
  f.stepFresh();
  EXPECT_EQ(g.money, 1);
  EXPECT_EQ(g.exp, 1);
  EXPECT_EQ(g.score, 7);
  EXPECT_EQ(g.killstat, 1);
  EXPECT_EQ(g.currentMonster, 1);
  EXPECT_FALSE(g.units[0].shown());
  EXPECT_TRUE(g.units[1].shown());
  EXPECT_EQ(g.scoreText.text(), "0 HP");  // the kill's own text; the new enemy shows next step
  EXPECT_EQ(g.moneyText.text(), "1");
  EXPECT_EQ(g.expText.text(), "1 / 250");
  f.stepFresh();
  EXPECT_EQ(g.scoreText.text(), "7 HP");
  EXPECT_EQ(g.animscore, 1);
}

TEST(Battle, TenthKillRaisesTheLevelButItsEnemyKeepsTheOldHitPoints) {
  Battle f;
  Game& g = f.g();
  f.kills(9);
  EXPECT_EQ(g.level, 1);
  f.kill();
  EXPECT_EQ(g.level, 2);
  EXPECT_EQ(g.killstat, 0);
  EXPECT_EQ(g.currentMonster, 0);  // the cycle of ten enemies starts over
  // The next enemy is sized before the level goes up, so it still gets 1 x 7. The kill after it is
  // the first one sized at level 2, which gives 14.
  EXPECT_EQ(g.score, 7);
  EXPECT_EQ(g.levelminiText.text(), "1");
  EXPECT_EQ(g.edinica, 2);
  f.kill();
  EXPECT_EQ(g.score, 14);
  // Ten kills paid at level 1 give 1 each, and the eleventh, at level 2, gives 2.
  EXPECT_EQ(g.money, 10 * 1 + 2);
}

TEST(Battle, FortiethKillStartsTheFirstMiniBossAndBeatingItPays) {
  Battle f;
  Game& g = f.g();
  // Ten kills make a level, so 39 leave the game at level 4 with nine counted. The fortieth
  // reaches level 5 and starts the mini-boss in the same step.
  f.kills(39);
  EXPECT_EQ(g.minibossactive, 0);
  f.kill();
  EXPECT_EQ(g.level, 5);
  EXPECT_EQ(g.score, 28);  // the enemy that waits: level 4 x 7
  EXPECT_EQ(g.minibossactive, 1);
  EXPECT_EQ(g.minibosshp, 280);
  EXPECT_EQ(g.odinn, 2);
  EXPECT_EQ(g.currentminiboss, 1);
  EXPECT_TRUE(f.played("Game.onetextminiboss", "1textminiboss"));
  EXPECT_TRUE(g.miniboss[1].shown());
  EXPECT_FALSE(g.units[g.currentMonster].shown());
  EXPECT_FALSE(g.prostohppanel.shown());
  EXPECT_TRUE(g.minibosshppanel.shown());

  f.stepFresh();  // the fight goes on; no second mini-boss at the same level
  // The counter moved from 1 to 2 when the fight began, so level 5 no longer qualifies.
  EXPECT_EQ(g.odinn, 2);
  EXPECT_EQ(g.minibosshpText.text(), "280 HP");

  const int32_t moneyBefore = g.money;
  g.minibosshp = 0;
  f.force({2});  // the pearl draw wins
  f.stepFresh();
  // A mini-boss pays ten times the level: 5 x 10 = 50.
  EXPECT_EQ(g.money, moneyBefore + 50);
  EXPECT_EQ(f.get<molitwaone>().eggpas, 1);
  EXPECT_EQ(g.shemchug, 1);
  // The winning draw is set back to 0 once the pearl is paid out; a losing draw stays in the
  // field, as the next test shows.
  EXPECT_EQ(g.randomshemchug, 0);
  EXPECT_EQ(g.minibossactive, 0);
  EXPECT_EQ(g.minibosscount, 0);
  // The enemy that waited behind the mini-boss comes back with the hit points it had; the win does
  // not replace it.
  EXPECT_EQ(g.score, 28);
  EXPECT_EQ(g.minibossrewardText.text(), "50");
  EXPECT_FALSE(g.miniboss[1].shown());
  EXPECT_TRUE(g.units[g.currentMonster].shown());
  EXPECT_TRUE(g.prostohppanel.shown());
  EXPECT_FALSE(g.minibosshppanel.shown());
  EXPECT_TRUE(g.dobiwoff.shown());
  EXPECT_FALSE(g.osnowattack.shown());
}

TEST(Battle, MiniBossWithoutThePearl) {
  Battle f;
  Game& g = f.g();
  g.minibossactive = 1;
  // Hit points below zero count as beaten just like exactly zero, so a last hit may overshoot.
  g.minibosshp = -3;
  f.force({3});
  f.stepFresh();
  EXPECT_EQ(g.shemchug, 0);
  EXPECT_EQ(g.randomshemchug, 3);
}

TEST(Battle, DoubleGoldDoublesKillsButNotMiniBosses) {
  // A kill at level 30 pays 30 and a mini-boss 300. Every nonzero gold value tried here doubles
  // the kill once: 7 gives 60, the same as 1.
  struct Case {
    int32_t gold, killPay, miniBossPay;
  } cases[] = {{0, 30, 300}, {1, 60, 300}, {7, 60, 300}};
  for (const Case& c : cases) {
    Battle f;
    Game& g = f.g();
    g.level = 30;
    // The counters stand where a game past level 30 has them, so no mini-boss or arena entry falls
    // due and the money comes from the kill alone.
    g.odinn = 7;
    g.nullobj = 20;
    g.threeh = 33;
    g.goldschet123 = c.gold;
    f.kill();
    EXPECT_EQ(g.money, c.killPay) << "gold " << c.gold;
    g.money = 0;
    g.minibossactive = 1;
    g.minibosshp = 0;
    f.stepFresh();
    EXPECT_EQ(g.money, c.miniBossPay) << "gold " << c.gold;
  }
}

TEST(Battle, ChapterChangesTheStepAfterTheKillThatReachesLevelHundred) {
  Battle f;
  Game& g = f.g();
  g.level = 99;
  g.killstat = 9;
  // 21 marks the mini-boss of level 100 as already fought, so the chapter change is seen without a
  // fight starting at the same time.
  g.odinn = 21;
  g.nullobj = 80;
  g.threeh = 102;
  f.kill();
  EXPECT_EQ(g.level, 100);
  // The kill raises the level too late for this step's chapter check, so the chapter still reads 1
  // here.
  EXPECT_EQ(g.glawa, 1);
  f.stepFresh();
  EXPECT_EQ(g.sotka, 200);
  EXPECT_EQ(g.glawa, 2);
  EXPECT_EQ(g.okactive, 1);
  // The label counts within the chapter and starts again at 1: level 100 shows 1, and level 199
  // below shows 199 - 99 = 100. The small label is one less.
  EXPECT_EQ(g.levelText.text(), "1");
  EXPECT_EQ(g.levelminiText.text(), "0");
  EXPECT_FALSE(g.levelkrugi[0].shown());
  EXPECT_TRUE(g.levelkrugi[1].shown());
  // With the threshold now at 200, another step at level 100 must not change the chapter again.
  f.stepFresh();
  EXPECT_EQ(g.glawa, 2);

  g.level = 199;
  f.stepFresh();
  EXPECT_EQ(g.levelText.text(), "100");
  EXPECT_EQ(g.levelminiText.text(), "99");
}

TEST(Battle, ChapterPicturesWrapAfterTheLast) {
  Battle f;
  Game& g = f.g();
  const int32_t last = static_cast<int32_t>(g.levelkrugi.size()) - 1;
  // A fresh game shows picture 0, so index and visibility are moved to the last one together;
  // otherwise the wrap would start from a mixed state.
  g.currentlevelkrugi = last;
  g.levelkrugi[0].hide();
  g.levelkrugi[static_cast<size_t>(last)].show();
  // Reaching the threshold is what triggers the change, so level and threshold are set equal.
  g.level = g.sotka = 500;
  f.stepFresh();
  EXPECT_EQ(g.currentlevelkrugi, 0);
  EXPECT_TRUE(g.levelkrugi[0].shown());
  EXPECT_FALSE(g.levelkrugi[static_cast<size_t>(last)].shown());
}

TEST(Battle, BossEnergyOnceEveryTwentyLevels) {
  Battle f;
  Game& g = f.g();
  g.level = 19;
  g.killstat = 9;
  f.kill();
  EXPECT_EQ(f.get<kolotitbossa>().energy, 0);  // acted on in the next step
  f.stepFresh();
  EXPECT_EQ(f.get<kolotitbossa>().energy, 1);
  EXPECT_EQ(g.nullobj, 20);
  EXPECT_TRUE(f.played("Game.levelenergyanim", "energylevelanim"));
  // The counter now holds 20, so staying at level 20 grants nothing more.
  f.stepFresh(3);
  EXPECT_EQ(f.get<kolotitbossa>().energy, 1);
}

TEST(Battle, ArenaEntryEveryThreeLevels) {
  Battle f;
  Game& g = f.g();
  g.level = 3;
  f.step(2);
  EXPECT_EQ(g.battlewhod, 1);
  EXPECT_EQ(g.threeh, 6);
}

TEST(Battle, HitPointsFollowTheLevelBands) {
  // Hit points are the level times a multiplier, checked on both sides of several band edges: 9 x
  // 7 = 63 but 10 x 9 = 90. The multiplier can also fall, from 163 at level 1949 to 161 at 1950,
  // so the later enemy is weaker. Level 100000 still uses the 177 of level 2150.
  struct Case {
    int32_t level, hp;
  } cases[] = {{1, 7},          {9, 63},          {10, 90},           {40, 760},
               {79, 79 * 19},   {80, 80 * 24},    {1949, 317687},     {1950, 313950},
               {2149, 2149 * 173}, {2150, 2150 * 177}, {100000, 17700000}};
  for (const Case& c : cases) {
    Battle f;
    Game& g = f.g();
    g.level = c.level;
    g.odinn = g.nullobj = g.threeh = g.sotka = 1'000'000;  // nothing else happens at this level
    f.kill();
    EXPECT_EQ(g.score, c.hp) << "level " << c.level;
  }
}

TEST(Battle, BelowLevelOneNoNewHitPointsAreSet) {
  Battle f;
  Game& g = f.g();
  EXPECT_EQ(hpMultiplier(0), 0);
  g.level = 0;
  // A negative score is a kill and is paid as one, but a multiplier of 0 leaves the score
  // untouched, so it stays at -4.
  g.score = -4;
  f.stepFresh();
  EXPECT_EQ(g.score, -4);
  EXPECT_EQ(g.money, 0);  // level 0 pays 0
  EXPECT_EQ(g.exp, 1);
}

TEST(Battle, OneCharacterLevelPerStep) {
  Battle f;
  Game& g = f.g();
  // The first level needs 250, so 600 leaves 350. That is short of the new 400, and the second
  // step raises nothing.
  g.exp = 600;
  f.stepFresh();
  EXPECT_EQ(g.tek_lvl, 2);
  EXPECT_EQ(g.exp, 350);
  EXPECT_EQ(g.needexp, 400);
  EXPECT_TRUE(f.played("Game.lvlupanim", "lvlupanim"));
  f.stepFresh();
  EXPECT_EQ(g.tek_lvl, 2);
  EXPECT_EQ(g.exp, 350);
  EXPECT_EQ(g.tek_lvl_Text.text(), "2");
  EXPECT_EQ(g.expText.text(), "350 / 400");
}

TEST(Battle, ClampsAtTheEndOfTheStep) {
  Battle f;
  Game& g = f.g();
  g.bones = -3;
  // A positive value next to the negative ones shows that the clamp only lifts values below zero.
  g.bolt = 3;
  g.damage = -5;
  f.step();
  EXPECT_EQ(g.bones, 0);
  EXPECT_EQ(g.bolt, 3);
  EXPECT_EQ(g.damage, 0);
  g.bolt = -1;
  f.step();
  EXPECT_EQ(g.bolt, 0);
}

TEST(Battle, DropsOfEnemiesFourAndSeven) {
  struct Case {
    int32_t enemy, draw, bolt, bones;
    const char* anim;
  } cases[] = {{4, 3, 1, 0, "boltletit"}, {4, 2, 0, 0, nullptr},
               {7, 2, 0, 1, "bonesletitanim"}, {7, 3, 0, 0, nullptr}};
  for (const Case& c : cases) {
    Battle f;
    Game& g = f.g();
    g.currentMonster = c.enemy;
    // Both queued values must be used up: a leftover would mean that the kill skipped the drop
    // draw. The 1 keeps the idle check from firing.
    f.force({c.draw, 1});  // the drop, then the idle check
    f.kill();
    EXPECT_EQ(g.bolt, c.bolt) << c.enemy << " draws " << c.draw;
    EXPECT_EQ(g.bones, c.bones) << c.enemy << " draws " << c.draw;
    if (c.anim) {
      const std::string ref = c.enemy == 4 ? "Game.boltletit" : "Game.bonesletitanim";
      EXPECT_TRUE(f.played(ref, c.anim));
    }
    EXPECT_EQ(f.random.forcedLeft(), 0u);
  }
  Battle f;
  f.force({3, 1});
  f.kill();  // enemy 0 drops nothing and draws only the idle check
  // The idle check takes the 3 and the 1 stays in the queue, which proves that no drop was drawn.
  EXPECT_EQ(f.random.forcedLeft(), 1u);
}

TEST(Battle, IdleCheckHidesTheBattleUntilTheCheckMarkIsPressed) {
  Battle f;
  Game& g = f.g();
  // 43 sets off the idle check, while its neighbour 42 below does not.
  f.force({43});
  f.kill();
  EXPECT_TRUE(g.prowerkaafk.shown());
  EXPECT_TRUE(g.prowerkaafk2.shown());
  EXPECT_FALSE(g.bitwa.shown());
  f.press("core_afk_check");
  EXPECT_FALSE(g.prowerkaafk.shown());
  EXPECT_FALSE(g.prowerkaafk2.shown());
  EXPECT_TRUE(g.bitwa.shown());

  f.force({42});
  f.kill();
  EXPECT_FALSE(g.prowerkaafk.shown());
  EXPECT_TRUE(g.bitwa.shown());
}

TEST(Battle, StoryKillCountersStopAtTheirCaps) {
  Battle f;
  Game& g = f.g();
  Story& m = storyState(f.world());
  m.stepOneCounting = 1;
  m.step = 17;
  // One below the cap of 41, so the two kills after the purchase show both the last count and the
  // stop.
  m.killsStep17 = 40;
  f.kill();
  EXPECT_EQ(m.killsStep17, 40);  // item 10 of the shop not bought yet
  f.get<buy10>().level = 1;
  f.kills(2);
  EXPECT_EQ(m.killsStep17, 41);
  // This counter runs without the shop item, so it includes the kill made before the purchase.
  EXPECT_EQ(m.stepOneKills, 3);
  m.step = 23;
  m.killsStep23 = 41;
  f.kills(2);
  EXPECT_EQ(m.killsStep23, 42);
  EXPECT_EQ(g.killstat, 5);
}

TEST(Battle, ChanceFindsComeOutOnceAndNeedTheirChapter) {
  Battle f;
  Game& g = f.g();
  Story& m = storyState(f.world());
  g.units.resize(3);  // a short cycle keeps the drops of enemies 4 and 7 out of the draws
  m.step = 5;
  f.force({1, 7});  // idle check, then the find misses
  f.kill();
  EXPECT_EQ(m.foundStep5, 0);
  f.force({1, 6});
  f.kill();
  EXPECT_EQ(m.foundStep5, 1);
  EXPECT_TRUE(g.randomtavikobj.shown());
  f.force({1, 1});
  f.kill();  // found already: no draw
  EXPECT_EQ(f.random.forcedLeft(), 1u);  // the next kill's idle check takes it

  m.step = 8;
  f.kill();  // chapter 1: the second find cannot come out, and the first object goes
  EXPECT_EQ(m.foundStep8, 0);
  EXPECT_FALSE(g.randomtavikobj.shown());
  // The chapter is set by hand, with the level left at 1; the find looks at the chapter alone.
  g.glawa = 2;
  f.force({1, 5});
  f.kill();
  EXPECT_EQ(m.foundStep8, 1);
  EXPECT_TRUE(g.randomprawaobj.shown());

  m.step = 15;
  g.glawa = 3;
  f.force({1, 5});
  f.kill();
  EXPECT_EQ(m.foundStep15, 1);
  EXPECT_TRUE(g.randomenergobj.shown());
  m.step = 16;
  f.kill();
  EXPECT_FALSE(g.randomprawaobj.shown());
  EXPECT_FALSE(g.randomenergobj.shown());
}

TEST(Battle, SkinThreeGivesTheExtraExperienceChance) {
  struct Case {
    // The second draw decides: 3, 33 and 99 add one experience to the kill's usual one, and 4 adds
    // none.
    int32_t draw, exp;
  } cases[] = {{3, 2}, {33, 2}, {99, 2}, {4, 1}};
  for (const Case& c : cases) {
    Battle f;
    f.get<sprite3buy>().skin3active = 1;
    f.force({1, c.draw});
    f.kill();
    EXPECT_EQ(f.g().exp, c.exp) << "draw " << c.draw;
  }
}

}  // namespace quir
