// Secret hats for gems and the small exchanges: chest, boss energy, and hurrying the eggs.
#include <gtest/gtest.h>

#include "core/player.hpp"
#include "heroes/molitwaone.hpp"
#include "loot/chests.hpp"
#include "loot/eggs.hpp"
#include "shop/abilities.hpp"
#include "shop/exchanges.hpp"
#include "shop/secrethats.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Checks the shop's trades of one stock for another: gems for secret hats, tokens for chests and
// boss energy, and crystals or a video for progress on the eggs. The tests set the stock, press
// the handler and read both sides of the trade. Hats and swaps run from tables in a loop, with a
// fresh WorldFixture per row so that no stock or flag carries over, and SCOPED_TRACE names the row
// that failed. The video tests read the fixture's ads object, which counts the videos shown and
// records the id it was initialized with.
struct Hat {
  const char* component;
  int32_t gems;
  const char* counter;  // of openloot1
  const char* owned;    // of Game
  const char* button;
};
const Hat kHats[] = {
    {"buysecr1", 10, "counthat1", "hat1active", "buybut1"},
    {"buysecr2", 20, "counthat2", "hat2active", "buybut2"},
    {"buysecr3", 30, "counthat3", "hat3active", "buybut3"},
    {"buysecr4", 40, "counthat4", "hat4active", "buybut4"},
    {"buysecr5", 60, "counthat5", "hat5active", "buybut5"},
};

TEST(SecretHats, BoughtForGemsThenTheButtonGoes) {
  for (const Hat& h : kHats) {
    SCOPED_TRACE(h.component);
    WorldFixture f;
    int32_t& gems = f.get<molitwaone>().almas;
    gems = h.gems - 1;
    call(f, at(h.component, "OnClick"));
    EXPECT_EQ(gems, h.gems - 1);
    EXPECT_EQ(counter(f, at("openloot1", h.counter)), 0);
    EXPECT_EQ(counter(f, at("Game", h.owned)), 0);
    f.step();
    EXPECT_TRUE(object(f, at(h.component, h.button)).shown());

    gems = h.gems;
    call(f, at(h.component, "OnClick"));
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(counter(f, at("openloot1", h.counter)), 1);
    EXPECT_EQ(counter(f, at("Game", h.owned)), 1);
    // The counters change at the press, but the button follows at the step, so one is needed
    // before looking at it.
    f.step();
    EXPECT_FALSE(object(f, at(h.component, h.button)).shown());
  }
}

// The handler does not refuse a hat already owned, so a second press before the step charges
// again: 25 - 10 - 10 = 5 gems and a count of 2.
TEST(SecretHats, TwoPressesBeforeTheNextStepBuyTwice) {
  WorldFixture f;
  f.get<molitwaone>().almas = 25;
  f.get<buysecr1>().OnClick();
  f.get<buysecr1>().OnClick();
  EXPECT_EQ(f.get<molitwaone>().almas, 5);
  EXPECT_EQ(f.get<openloot1>().counthat1, 2);
}

TEST(SecretHats, FifthShowsTheGemStock) {
  WorldFixture f;
  f.get<molitwaone>().almas = 75;
  f.step();
  EXPECT_EQ(f.get<buysecr5>().almascountext.text(), "75");
}

// Stock and gain are full paths because the two sides of a swap live in different components; the
// handler needs just the component name.
struct Swap {
  const char* component;
  const char* stock;  // "Component.member"
  int32_t cost;
  const char* gain;
};
const Swap kSwaps[] = {
    {"buychob", "quest1.blue_crystall", 10, "Game.chest_ob"},
    {"smolabuy", "molitwaone.eggpas", 15, "kolotitbossa.energy"},
};

TEST(Exchanges, ChestAndBossEnergyForTheirTokens) {
  for (const Swap& s : kSwaps) {
    SCOPED_TRACE(s.component);
    WorldFixture f;
    int32_t& stock = counter(f, s.stock);
    stock = s.cost - 1;
    call(f, at(s.component, "OnClick"));
    EXPECT_EQ(stock, s.cost - 1);
    EXPECT_EQ(counter(f, s.gain), 0);
    // Enough for two sales with one left over: 21 - 10 - 10 = 1 for the chest and 31 - 15 - 15 = 1
    // for the boss energy.
    stock = 2 * s.cost + 1;
    call(f, at(s.component, "OnClick"));
    call(f, at(s.component, "OnClick"));
    EXPECT_EQ(stock, 1);
    EXPECT_EQ(counter(f, s.gain), 2);
  }
}

TEST(Exchanges, CrystalsHurryThePlacedEggsDownToOneHitPoint) {
  struct Case {
    int32_t one, two, wantOne, wantTwo;
  };
  // A press takes 5000000 off an egg but stops at 1, so 12000000 becomes 7000000 while 3000000,
  // 5000000 and 5000001 end at 1. Values of 0 or below stay as they are. The ten crystals are
  // spent in the last row too, where neither egg changes.
  const Case cases[] = {
      {12000000, 3000000, 7000000, 1},
      {5000000, 5000001, 1, 1},
      {0, 11000000, 0, 6000000},  // an egg not placed stays so
      {1, -4, 1, -4},
  };
  for (const Case& c : cases) {
    WorldFixture f;
    f.get<eggb1>().hpeggone = c.one;
    f.get<eggb1>().hpeggtwo = c.two;
    player(f.world()).crystall = 10;
    f.get<but5kk>().OnClick();
    EXPECT_EQ(player(f.world()).crystall, 0);
    EXPECT_EQ(f.get<eggb1>().hpeggone, c.wantOne) << c.one;
    EXPECT_EQ(f.get<eggb1>().hpeggtwo, c.wantTwo) << c.two;
  }
}

TEST(Exchanges, HurryingRefusedWithoutTenCrystals) {
  WorldFixture f;
  f.get<eggb1>().hpeggone = 10000000;
  player(f.world()).crystall = 9;
  f.get<but5kk>().OnClick();
  EXPECT_EQ(player(f.world()).crystall, 9);
  EXPECT_EQ(f.get<eggb1>().hpeggone, 10000000);
}

// The video takes off 2000000, so 10000000 becomes 8000000 and 2000000 stops at 1. With no video
// ready, the press neither shows one nor touches the eggs.
TEST(Exchanges, VideoHurriesTheEggsOnlyWhenOneIsReady) {
  WorldFixture f;
  f.get<eggb1>().hpeggone = 10000000;
  f.get<eggb1>().hpeggtwo = 2000000;
  f.ads.ready_ = false;
  f.get<but1kk>().OnClick();
  EXPECT_EQ(f.ads.shows, 0);
  EXPECT_EQ(f.get<eggb1>().hpeggone, 10000000);
  f.ads.ready_ = true;
  f.get<but1kk>().OnClick();
  EXPECT_EQ(f.ads.shows, 1);
  EXPECT_EQ(f.get<eggb1>().hpeggone, 8000000);
  EXPECT_EQ(f.get<eggb1>().hpeggtwo, 1);
}

TEST(Exchanges, VideoOfferReadiesTheServiceWhereSupported) {
  {
    WorldFixture f;
    EXPECT_EQ(f.ads.initializedWith, "0000001");
    EXPECT_FALSE(f.ads.testMode_);
    f.ads.supported_ = false;
    // Without this the id recorded at the first start would still be there, and the check after
    // the restart could not tell whether the service was initialized again.
    f.ads.initializedWith.clear();
    f.restart();
    EXPECT_EQ(f.ads.initializedWith, "");
  }
  Settings s;
  // The id must be in the settings before the fixture is built, as the service is initialized
  // during its construction.
  s.ads.firstGameId = "4242";
  WorldFixture f(s);
  EXPECT_EQ(f.ads.initializedWith, "4242");
}

}  // namespace
}  // namespace quir
