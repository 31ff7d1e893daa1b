// The tap: one finger only, the potion, the critical hit of the premium hero, the mini-boss, and
// the animations it chooses.
#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "core/game.hpp"
#include "heroes/premium_heroes.hpp"

namespace quir {

// Every test here builds a fresh Battle, whose enemy has 5 hit points in score and whose tap deals
// 1 damage, then sets Game's fields directly, taps, and reads back the score and the recorded
// animations. A tap counts only with exactly one touch: two touches and none both leave the score
// at 5.
TEST(Tap, TwoFingersDoNothing) {
  Battle f;
  f.input.touches = 2;
  f.tap();
  EXPECT_EQ(f.g().score, 5);
  EXPECT_EQ(f.playCount(), 0u);
  f.input.touches = 0;
  f.tap();
  EXPECT_EQ(f.g().score, 5);
}

TEST(Tap, OneTapTakesTheDamageAndPlaysItsAnimations) {
  Battle f;
  Game& g = f.g();
  g.damage = 2;
  f.tap();
  EXPECT_EQ(g.score, 3);
  EXPECT_TRUE(f.played("Game.damaganim", "damaganim"));
  EXPECT_TRUE(f.played("Game.animationudar", "animationudar"));
  EXPECT_TRUE(f.played("Game.attackanim", "animattack1"));
  EXPECT_TRUE(f.played("Game.skin1udaranim", "skin1udaranim"));
  EXPECT_TRUE(f.played("Game.animscore2", "animscore2"));  // animscore starts at 1
}

// Taps only subtract, so ten taps of 3 take the score from 5 to -25 with no kill in between. The
// following step settles it as one kill: money is 1, and the next enemy starts at its full 7, with
// no excess damage carried over.
TEST(Tap, TapsBetweenStepsAllLandOnTheSameEnemy) {
  Battle f;
  Game& g = f.g();
  g.damage = 3;
  for (int i = 0; i < 10; ++i) f.tap();
  EXPECT_EQ(g.score, -25);
  f.stepFresh();
  EXPECT_EQ(g.money, 1);
  EXPECT_EQ(g.score, 7);
}

// A potion doubles the tap and draws no critical hit.
TEST(Tap, CriticalHitOfThePremiumHero) {
  struct Case {
    // Draws 1 and 3 are critical and 4 is not, which pins the edge. A critical hit doubles the
    // damage: 100 - 2 * 5 = 90. The potion row gives 100 - 2 * 4 = 92 without one.
    int32_t premium2, potion, damage, draw, score;
    bool crit;
  } cases[] = {{1, 0, 5, 1, 90, true},  {1, 0, 5, 3, 90, true},  {1, 0, 5, 4, 95, false},
               {1, 0, 5, 99, 95, false}, {0, 0, 5, 1, 95, false}, {1, 1, 4, 1, 92, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("draw " + std::to_string(c.draw) + (c.potion ? ", potion" : ""));
    Battle f;
    Game& g = f.g();
    g.score = 100;
    g.damage = c.damage;
    g.doubleschetone = c.potion;
    premiumOwned(f.world(), PremiumPimsy) = c.premium2;
    // 77 matches none of the forced draws, so finding it afterwards proves that the tap left
    // randomkrit alone.
    g.randomkrit = 77;
    f.force({c.draw});
    f.tap();
    EXPECT_EQ(g.score, c.score);
    EXPECT_EQ(f.played("Game.critanim", "critanim"), c.crit);
    // Without the hero, or with a potion, no draw is made and the last one stays.
    const bool drawn = c.premium2 == 1 && c.potion == 0;
    // The forced value is used up only if the tap really draws; one value left over means the
    // random source was not touched.
    EXPECT_EQ(f.random.forcedLeft(), drawn ? 0u : 1u);
    EXPECT_EQ(g.randomkrit, drawn ? c.draw : 77);
  }
}

TEST(Tap, MiniBossTakesPlainDamageWhateverThePotion) {
  for (const int32_t potion : {0, 1}) {
    Battle f;
    Game& g = f.g();
    g.minibossactive = 1;
    g.minibosshp = 50;
    g.currentminiboss = 2;
    g.damage = 6;
    g.doubleschetone = potion;
    premiumOwned(f.world(), PremiumPimsy) = 1;
    f.tap();
    EXPECT_EQ(g.score, 5);
    // 50 - 6 = 44 with and without the potion, where a doubled tap would leave 38. The ordinary
    // enemy's score stays at 5 because the mini-boss takes the hit instead.
    EXPECT_EQ(g.minibosshp, 44);
    EXPECT_TRUE(f.played("Game.minibossanimation[2]", "mininbossanimation"));
    EXPECT_TRUE(f.played("Game.attackanim", "animattack1"));
    EXPECT_FALSE(f.played("Game.animscore2", "animscore2"));
    EXPECT_EQ(f.random.forcedLeft(), 0u);
  }
}

TEST(Tap, SkinAndEnemyChooseTheAnimations) {
  struct Case {
    int32_t skin, animscore;
    const char* skinRef;
    const char* skinName;
    // The reference and the animation name are listed separately because neither follows from the
    // other. The reference number is animscore plus one, so 0 plays on animscore1 and 9 on
    // animscore10.
    const char* hpRef;
    const char* hpName;
  } cases[] = {
      {4, 0, "Game.skin4udaranim", "skin4udammm", "Game.animscore1", "animscore1animations"},
      {11, 2, "Game.skinexcanim", "skinexcanim", "Game.animscore3", "animscore4"},
      {14, 8, "Game.skin14udaranim", "skin14udaranim", "Game.animscore9", "animscore2"},
      {1, 9, "Game.skin1udaranim", "skin1udaranim", "Game.animscore10", "animscore1animations"},
  };
  for (const Case& c : cases) {
    Battle f;
    f.g().skin_number = c.skin;
    f.g().animscore = c.animscore;
    f.tap();
    EXPECT_TRUE(f.played(c.skinRef, c.skinName)) << c.skin;
    EXPECT_TRUE(f.played(c.hpRef, c.hpName)) << c.animscore;
  }
}

TEST(Tap, UnknownSkinOrEnemyPlaysOnlyTheCommonAnimations) {
  struct Case {
    int32_t skin, animscore;
  } cases[] = {{0, 10}, {15, -1}, {-1, 11}};
  for (const Case& c : cases) {
    Battle f;
    f.g().skin_number = c.skin;
    f.g().animscore = c.animscore;
    f.tap();
    EXPECT_EQ(f.playCount(), 3u) << c.skin;  // damaganim, animationudar, attackanim
    // An unknown number drops only its own animation; the hit still lands, 5 - 1 = 4.
    EXPECT_EQ(f.g().score, 4);
  }
}

TEST(Tap, TheBattleAreaIsTheTapButton) {
  Battle f;
  // Pressing the scene object by name, rather than calling tap, checks that the object is wired to
  // the same hit.
  f.press("core_tap_area");
  EXPECT_EQ(f.g().score, 4);
}

}  // namespace quir
