// The four abilities: their effects, the cooldowns with the real button and its inert copy, the
// strike series' hit windows, and cooldowns that go on after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "boosts/abilities.hpp"
#include "core/game.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Steps of a whole second until the ability is ready again; returns the seconds it took.
template <class A>
int secondsToReady(WorldFixture& f) {
  int s = 0;
  // The bound ends the loop if the cooldown never does; the result of 1000 then fails the caller's
  // comparison.
  while (f.get<A>().run == 1 && s < 1000) {
    f.world().step(1.0f);
    ++s;
  }
  return s;
}

// The strike takes 5 * 100 = 500. With a mini-boss active it comes off minibosshp, 2000 to 1500,
// and the enemy's score stays at 1000.
TEST(Abilities, SuperStrikeHitsTheEnemyOrTheMiniBoss) {
  WorldFixture f;
  Game& g = f.get<Game>();
  g.superudardamage = 5;
  g.damage = 100;
  g.score = 1000;
  f.get<timer>().OnClick();
  EXPECT_EQ(g.score, 500);
  EXPECT_EQ(g.scoreText.text(), "500 HP");
  EXPECT_TRUE(f.played("timer.spell1anim1", "spell1anim1"));

  WorldFixture boss;
  Game& b = boss.get<Game>();
  b.superudardamage = 5;
  b.damage = 100;
  b.score = 1000;
  b.minibossactive = 1;
  b.minibosshp = 2000;
  boss.get<timer>().OnClick();
  EXPECT_EQ(b.minibosshp, 1500);
  EXPECT_EQ(b.score, 1000);
}

// Presses the real button through the world instead of calling OnClick, so the button's binding
// and its sound are covered too. In a fresh state the strike takes 5.
TEST(Abilities, TheSuperStrikeButtonStrikesWithItsSound) {
  WorldFixture f;
  f.get<Game>().score = 1000;
  f.world().press(f.get<timer>().realButton.id());
  EXPECT_EQ(f.get<Game>().score, 995);
  EXPECT_EQ(f.get<timer>().run, 1);
  const auto& sounds = f.world().scene().sounds();
  EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                          [](const Sound& s) { return s.component == "timer" && s.clip == "spell"; }));
}

// The product of 4 * 10^18 does not fit in 32 bits, and the score is already near the lower limit.
// It must stop at the minimum, not wrap round to a positive value.
TEST(Abilities, SuperStrikeAtTheLimitsStaysInRange) {
  WorldFixture f;
  Game& g = f.get<Game>();
  g.superudardamage = 2000000000;
  g.damage = 2000000000;
  g.score = -2000000000;
  f.get<timer>().OnClick();
  EXPECT_EQ(g.score, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(g.scoreText.text(), "-2147483648 HP");
}

// The money spell pays 30 * 5 = 150. The third ability then adds 60, twice the level, which makes
// 210.
TEST(Abilities, MoneySpellAndThirdAbilityPayByLevel) {
  WorldFixture f;
  Game& g = f.get<Game>();
  g.level = 30;
  g.moneylopata = 5;
  f.get<timer2>().OnClick();
  EXPECT_EQ(g.money, 150);
  EXPECT_TRUE(f.played("timer2.zorvexspell2", "zorvexspell2"));
  f.get<timer3>().OnClick();
  EXPECT_EQ(g.money, 210);
  EXPECT_FLOAT_EQ(f.get<timer3>().timeStartattack, 24.0f);
}

TEST(Abilities, CooldownsWhenCreatedAndAfterEachUse) {
  struct Case {
    const char* name;
    int first, later;
  };
  // Only timer2 has a first cooldown that differs from the later ones: 40 s, then 120 s.
  const Case cases[] = {{"timer", 25, 25}, {"timer2", 40, 120}, {"timer3", 90, 90},
                        {"timer4", 40, 40}};
  WorldFixture f;
  // The pointer argument serves only to deduce A and is never dereferenced, so a null pointer will
  // do.
  auto check = [&]<class A>(const Case& c, A*) {
    f.get<A>().OnClick();
    EXPECT_EQ(secondsToReady<A>(f), c.first) << c.name;
    f.get<A>().OnClick();
    EXPECT_EQ(secondsToReady<A>(f), c.later) << c.name;
  };
  check(cases[0], static_cast<timer*>(nullptr));
  check(cases[1], static_cast<timer2*>(nullptr));
  check(cases[2], static_cast<timer3*>(nullptr));
  check(cases[3], static_cast<timer4*>(nullptr));
}

TEST(Abilities, TheCopyStandsInForTheButtonWhileCooling) {
  WorldFixture f;
  timer& a = f.get<timer>();
  f.step();
  EXPECT_EQ(a.label.text(), "25");  // written at set-up
  EXPECT_TRUE(a.realButton.shown());
  EXPECT_FALSE(a.copy.shown());
  a.OnClick();
  EXPECT_FALSE(a.realButton.shown());
  EXPECT_TRUE(a.copy.shown());
  // Two half steps make one second, which takes the label from 25 to 24.
  f.world().step(0.5f);
  f.world().step(0.5f);
  EXPECT_EQ(a.label.text(), "24");
  EXPECT_TRUE(a.copy.shown());
}

TEST(Abilities, ACooldownLandingOnZeroEndsInThatStep) {
  WorldFixture f;
  timer& a = f.get<timer>();
  a.OnClick();
  // 0.5 is exact in binary, so the step lands on 0 itself and not just beside it. Zero must
  // already count as finished, with the cooldown back at 25 for the next use.
  a.cooldown = 0.5f;
  f.world().step(0.5f);
  EXPECT_EQ(a.run, 0);
  EXPECT_FLOAT_EQ(a.cooldown, 25.0f);
  EXPECT_EQ(a.label.text(), "0");  // keeps its last text while its object is hidden
  EXPECT_FALSE(a.labelObject.shown());
  EXPECT_TRUE(a.realButton.shown());
  EXPECT_FALSE(a.copy.shown());
}

TEST(Abilities, ThirdAbilityCopyStaysUpInItsBandAlsoAfterARestart) {
  WorldFixture f;
  f.get<timer3>().OnClick();
  // 40 of the 90 seconds pass, so 50 must be left after the restart.
  for (int i = 0; i < 40; ++i) f.world().step(1.0f);
  EXPECT_FLOAT_EQ(f.get<timer3>().timeStartattack, 0.0f);  // held at 0 once run out
  f.pause();
  f.restart();
  timer3& a = f.get<timer3>();
  EXPECT_FLOAT_EQ(a.cooldown, 50.0f);
  EXPECT_EQ(a.label.text(), "50");
  f.world().step(1.0f);
  EXPECT_TRUE(a.copy.shown());
  EXPECT_FALSE(a.realButton.shown());
  // With the step before, 48 seconds have gone since the restart: 50 - 48 = 2, still inside the
  // band.
  for (int i = 0; i < 47; ++i) f.world().step(1.0f);
  ASSERT_FLOAT_EQ(a.cooldown, 2.0f);
  EXPECT_TRUE(a.copy.shown());
  f.world().step(0.5f);  // 1.5 left: below the band, the step no longer holds the copy up
  // Hidden by hand, because the step does not hide the copy here; if it is still hidden after the
  // next step, nothing showed it again.
  a.copy.hide();
  f.world().step(0.5f);
  EXPECT_FALSE(a.copy.shown());
}

TEST(Abilities, MoneySpellCopyHeldOnlyWhileRunningAndAboveATenth) {
  WorldFixture f;
  timer2& a = f.get<timer2>();
  a.OnClick();
  // Puts both objects in the wrong state, so the checks pass only if the step itself corrects
  // them.
  a.copy.hide();
  a.realButton.show();
  f.world().step(1.0f);
  EXPECT_TRUE(a.copy.shown());
  EXPECT_FALSE(a.realButton.shown());
  // 0.15 - 0.1 leaves 0.05, below the tenth, while the cooldown is still running.
  a.cooldown = 0.15f;
  a.copy.hide();
  f.world().step(0.1f);  // 0.05 left
  EXPECT_FALSE(a.copy.shown());
}

TEST(Abilities, StrikeSeriesHitsForTheLastDigitOfTheDamageInsideItsWindows) {
  struct Case {
    int32_t damage;
    int32_t minibossactive;
    float clockAfterStep;
    int32_t scoreLoss, miniBossLoss;
  };
  // A damage of 1234 hits for 4, 1239 for 9 and 1230 for nothing. Clocks of 4.5 and 0.85 lie
  // outside the windows, and the last case sends the hit to the mini-boss.
  const Case cases[] = {
      {1234, 0, 4.98f, 4, 0}, {1234, 0, 4.85f, 4, 0}, {1234, 0, 3.85f, 4, 0},
      {1234, 0, 2.85f, 4, 0}, {1234, 0, 1.85f, 4, 0}, {1234, 0, 4.5f, 0, 0},
      {1234, 0, 0.85f, 0, 0}, {1230, 0, 4.98f, 0, 0}, {1239, 1, 3.85f, 0, 9},
  };
  for (const Case& c : cases) {
    WorldFixture f;
    Game& g = f.get<Game>();
    g.damage = c.damage;
    g.score = 1000;
    g.minibossactive = c.minibossactive;
    g.minibosshp = 1000;
    timer4& a = f.get<timer4>();
    a.OnClick();
    EXPECT_EQ(a.usewolk, 1);
    // Set after OnClick, which starts the clock itself. The extra 0.02 is what the next step takes
    // off, so the clock stands at the case's value after that step.
    a.timeStartattack = c.clockAfterStep + 0.02f;
    f.world().step(0.02f);
    EXPECT_EQ(1000 - g.score, c.scoreLoss) << c.clockAfterStep;
    EXPECT_EQ(1000 - g.minibosshp, c.miniBossLoss) << c.clockAfterStep;
  }
}

TEST(Abilities, StrikeSeriesLandsAboutFiveHitsPerWindowAtTheUsualStep) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // With a damage of 1 each hit takes one point, so the loss of score is the number of hits.
  g.damage = 1;
  g.score = 1000;
  f.get<timer4>().OnClick();
  for (int i = 0; i < 300; ++i) f.step();
  const int32_t hits = 1000 - g.score;
  // A range and not an exact count: the clock is a sum of float steps, and rounding can put a step
  // on either side of a window's edge.
  EXPECT_GE(hits, 20);
  EXPECT_LE(hits, 26);
  EXPECT_FLOAT_EQ(f.get<timer4>().timeStartattack, 0.0f);
}

// No ability is used here: a plain step alone must bring the text up to date.
TEST(Abilities, SuperStrikeShowsThePlayersVellaEveryStep) {
  WorldFixture f;
  f.get<Game>().money = 4321;
  f.step();
  EXPECT_EQ(f.get<timer>().spellmoney20.text(), "4321");
}

}  // namespace
}  // namespace quir
