// Damage per second: the countdown starts with the first positive damage and then lands one hit
// per 51 steps of 0.02 s, on the mini-boss while one is fought.
#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"

namespace quir {

// Without damage per second the countdown never starts: schetx stays 0, the timer stays at 1 and
// the first enemy keeps its 5 hit points.
TEST(PassiveDamage, FreshGameStandsStill) {
  Battle f;
  f.step(100);
  const passivedamage& p = f.get<passivedamage>();
  EXPECT_EQ(p.schetx, 0);
  EXPECT_FLOAT_EQ(p.timeStartx, 1.0f);
  EXPECT_EQ(p.damage_secc.text(), "0");
  EXPECT_EQ(f.g().score, 5);
}

TEST(PassiveDamage, FirstHitInTheFortyFifthStepThenEveryFiftyFirst) {
  Battle f;
  Game& g = f.g();
  // The enemy needs enough hit points to outlive three hits, since a kill would replace the score
  // and spoil the differences measured below.
  g.score = 1'000'000;
  g.odinn = 1'000'000;
  passivedamage& p = f.get<passivedamage>();
  p.damage_sec = 7;
  std::vector<int> hits;
  for (int stepNo = 1; stepNo <= 160; ++stepNo) {
    const int32_t before = g.score;
    f.step();
    if (stepNo == 1) {
      EXPECT_EQ(p.schetx, 1);
    }
    if (g.score != before) {
      EXPECT_EQ(before - g.score, 7);
      hits.push_back(stepNo);
    }
  }
  // The 45 steps before the first hit take 45 * 0.02 = 0.9 off the starting 1. Later hits are 51
  // steps apart: 45 + 51 = 96 and 96 + 51 = 147.
  EXPECT_EQ(hits, (std::vector<int>{45, 96, 147}));
  EXPECT_EQ(p.damage_secc.text(), "7");
}

TEST(PassiveDamage, HitsTheMiniBossWhileItIsFought) {
  Battle f;
  Game& g = f.g();
  g.minibossactive = 1;
  g.minibosshp = 1000;
  f.get<passivedamage>().damage_sec = 9;
  f.step(45);
  EXPECT_EQ(g.minibosshp, 991);
  EXPECT_EQ(g.score, 5);
}

TEST(PassiveDamage, CountdownRunsOnOnceStartedAndIsNotStored) {
  Battle f;
  passivedamage& p = f.get<passivedamage>();
  p.damage_sec = 1;
  f.step(10);
  // Removing the damage does not stop a countdown already started. All 20 steps count, so 1 - 20 *
  // 0.02 leaves 0.6, compared with a tolerance because the repeated subtraction rounds.
  p.damage_sec = 0;
  f.step(10);
  EXPECT_NEAR(p.timeStartx, 0.6f, 1e-4f);
  f.pause();
  f.restart();
  // The started flag schetx is stored and comes back as 1, but the timer is not and begins again
  // at its initial value.
  EXPECT_EQ(f.get<passivedamage>().schetx, 1);
  EXPECT_FLOAT_EQ(f.get<passivedamage>().timeStartx, 1.0f);
}

}  // namespace quir
