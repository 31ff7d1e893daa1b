// The level-reward tracks: what becomes pending at each player level, the automatic payments,
// the claims, the premium track opening later, and the level-5 skin across a restart.
#include <gtest/gtest.h>

#include "bosses/kolotitbossa.hpp"
#include "core/player.hpp"
#include "heroes/premium_heroes.hpp"
#include "progress/level_rewards.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

constexpr int32_t kClaimLevels[] = {2, 3, 4, 5, 6, 8};
constexpr int32_t kAutoLevels[] = {10, 12, 14, 16, 18, 20};

std::string pendingName(int32_t level) { return "lvl" + std::to_string(level) + "reward"; }
std::string paidName(int32_t level) {
  return level == 2 ? "wsyalli" : "wsyalli" + std::to_string(level);
}

struct Stock {
  int32_t common, elite, energy, damage, potions;
};
Stock stock(WorldFixture& f) {
  const Player& g = player(f.world());
  return {g.chest_ob, g.chest_elite, f.get<kolotitbossa>().energy, g.damage, g.craftitemone};
}
void expectStock(WorldFixture& f, const Stock& want) {
  const Stock got = stock(f);
  EXPECT_EQ(got.common, want.common);
  EXPECT_EQ(got.elite, want.elite);
  EXPECT_EQ(got.energy, want.energy);
  EXPECT_EQ(got.damage, want.damage);
  EXPECT_EQ(got.potions, want.potions);
}

struct TrackCase {
  int32_t playerLevel;
  Stock afterStep;   // the automatic payments of levels 10 to 20
  Stock afterClaim;  // and the claim of every pending level 2 to 8
};

// Tap damage starts at 1.
const TrackCase kTrack[] = {
    {1, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
    {4, {0, 0, 0, 1, 0}, {3, 1, 4, 1, 0}},
    {7, {0, 0, 0, 1, 0}, {3, 1, 4, 151, 10}},
    {9, {0, 0, 0, 1, 0}, {3, 5, 4, 151, 10}},
    {10, {3, 0, 0, 1, 0}, {6, 5, 4, 151, 10}},
    {20, {3, 4, 4, 1, 0}, {6, 9, 8, 151, 10}},
};

TEST(LevelRewards, StandardTrackAtEachPlayerLevel) {
  for (const TrackCase& c : kTrack) {
    SCOPED_TRACE("player level " + std::to_string(c.playerLevel));
    WorldFixture f;
    lvl2rew& r = f.get<lvl2rew>();
    player(f.world()).tek_lvl = c.playerLevel;
    f.step();
    for (const int32_t l : kClaimLevels) {
      EXPECT_EQ(counter(f, at("lvl2rew", pendingName(l))), l <= c.playerLevel ? 1 : 0) << l;
      EXPECT_EQ(counter(f, at("lvl2rew", paidName(l))), 0) << l;
    }
    for (const int32_t l : kAutoLevels) {
      EXPECT_EQ(counter(f, at("lvl2rew", pendingName(l))), 0) << l;
      EXPECT_EQ(counter(f, at("lvl2rew", paidName(l))), l <= c.playerLevel ? 1 : 0) << l;
    }
    expectStock(f, c.afterStep);
    // The skin is shown as won from one level before its reward.
    EXPECT_EQ(r.galkaskina5lvl.shown(), c.playerLevel >= 4);
    EXPECT_EQ(r.buyknopka5.shown(), c.playerLevel < 4);

    call(f, "lvl2rew.OnClick");
    expectStock(f, c.afterClaim);
    EXPECT_EQ(r.skin4active, c.playerLevel >= 5 ? 1 : 0);
    EXPECT_EQ(r.green_galka5.shown(), c.playerLevel >= 5) << "the level-5 mark comes at once";
    EXPECT_FALSE(r.galka2lvlgreen.shown()) << "the other marks wait for the next step";
    f.step();
    EXPECT_EQ(r.galka2lvlgreen.shown(), c.playerLevel >= 2);
    EXPECT_EQ(r.galka8lvlgreen.shown(), c.playerLevel >= 8);
    for (const int32_t l : kClaimLevels) {
      EXPECT_EQ(counter(f, at("lvl2rew", pendingName(l))), 0) << l;
      EXPECT_EQ(counter(f, at("lvl2rew", paidName(l))), l <= c.playerLevel ? 1 : 0) << l;
    }

    // Paid levels are never paid again, however often the level is read.
    f.step(5);
    call(f, "lvl2rew.OnClick");
    expectStock(f, c.afterClaim);
  }
}

TEST(LevelRewards, LevelsReachedLaterArePaidAsTheyCome) {
  WorldFixture f;
  Player& g = player(f.world());
  g.tek_lvl = 5;
  f.step();
  call(f, "lvl2rew.OnClick");
  expectStock(f, {3, 1, 4, 151, 0});
  g.tek_lvl = 12;
  f.step();
  expectStock(f, {6, 1, 8, 151, 0});
  call(f, "lvl2rew.OnClick");
  expectStock(f, {6, 5, 8, 151, 10});
}

std::string premiumPending(int32_t level) { return "lvl" + std::to_string(level) + "rewardpr"; }

TEST(LevelRewards, PremiumTrackOpensWhenThePlayerBecomesPremium) {
  WorldFixture f;
  Player& g = player(f.world());
  lvl2prem& p = f.get<lvl2prem>();
  g.tek_lvl = 10;
  f.step(3);
  for (const int32_t l : kClaimLevels) EXPECT_EQ(counter(f, at("lvl2prem", premiumPending(l))), 0);
  call(f, "lvl2prem.OnClick");
  expectStock(f, {3, 0, 0, 1, 0});  // the standard track's level 10 only
  EXPECT_FALSE(p.galka2lvlgreen.shown());

  premiumOwned(f.world(), PremiumVardun) = 1;
  // Vardun's damage bonus is the hero's, not the track's
  premiumHeroes(f.world()).bonusPaid[PremiumVardun] = 1;
  f.step();
  for (const int32_t l : kClaimLevels) EXPECT_EQ(counter(f, at("lvl2prem", premiumPending(l))), 1);
  EXPECT_FALSE(p.galka2lvlgreen.shown()) << "the premium step shows no marks";
  call(f, "lvl2prem.OnClick");
  expectStock(f, {3, 10, 4, 1, 10});
  EXPECT_EQ(g.crystall, 50);
  for (const Obj* mark : {&p.galka2lvlgreen, &p.galka3lvlgreen, &p.galka4lvlgreen,
                          &p.green_galka5, &p.galka6lvlgreen, &p.galka8lvlgreen, &p.galkaskina5lvl})
    EXPECT_TRUE(mark->shown());
  EXPECT_EQ(f.get<lvl2rew>().skin4active, 0) << "the skin is the standard track's";

  f.step(3);
  call(f, "lvl2prem.OnClick");
  expectStock(f, {3, 10, 4, 1, 10});
  EXPECT_EQ(g.crystall, 50);

  // Pending premium levels wait while the flag is not 1.
  WorldFixture h;
  player(h.world()).tek_lvl = 3;
  premiumOwned(h.world(), PremiumVardun) = 1;
  premiumHeroes(h.world()).bonusPaid[PremiumVardun] = 1;
  h.step();
  premiumOwned(h.world(), PremiumVardun) = 0;
  call(h, "lvl2prem.OnClick");
  expectStock(h, {0, 0, 0, 1, 0});
  EXPECT_EQ(h.get<lvl2prem>().lvl2rewardpr, 1);
}

TEST(LevelRewards, PremiumPlayerAtLevelOneHasNothingPending) {
  WorldFixture f;
  premiumOwned(f.world(), PremiumVardun) = 1;
  premiumHeroes(f.world()).bonusPaid[PremiumVardun] = 1;
  f.step();
  call(f, "lvl2prem.OnClick");
  call(f, "lvl2rew.OnClick");
  expectStock(f, {0, 0, 0, 1, 0});
  EXPECT_EQ(player(f.world()).crystall, 0);
}

// The skin's ownership is not in the record; the paid level-5 reward brings it back.
TEST(LevelRewards, ClaimedSkinIsStillOwnedAfterARestart) {
  WorldFixture f;
  player(f.world()).tek_lvl = 5;
  f.step();
  call(f, "lvl2rew.OnClick");
  ASSERT_EQ(f.get<lvl2rew>().skin4active, 1);
  f.pause();
  EXPECT_EQ(f.store.get("VV")->find("skin4active"), std::string::npos) << "the record is unchanged";
  f.restart();
  EXPECT_EQ(f.get<lvl2rew>().skin4active, 1) << "owned straight after loading";
  f.step(3);
  EXPECT_EQ(f.get<lvl2rew>().skin4active, 1);

  // A record with the level-5 reward still pending does not own it.
  f.store.set("VV", R"({"lvl5reward":1,"wsyalli5":0})");
  f.restart();
  EXPECT_EQ(f.get<lvl2rew>().skin4active, 0);
  f.store.set("VV", R"({"wsyalli5":1})");
  f.restart();
  EXPECT_EQ(f.get<lvl2rew>().skin4active, 1);
}

}  // namespace
}  // namespace quir
