// Expeditions: the tier fixed by the tap damage at the start, the 600-second run, the waiting
// result and its collection; and the free gift of 2 gems every 1800 seconds.
#include <gtest/gtest.h>

#include "boosts/expeditions.hpp"
#include "boosts/expeditions_gift.hpp"
#include "core/game.hpp"
#include "heroes/molitwaone.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Both expeditions behave alike; each test runs over both. Expedition one brings mushrooms and is
// collected by expgetloot, expedition two masks by expgetloottw.
template <int N>
struct Side {
  static constexpr int kN = N;
  using Run = Expedition<N>;
  using Collect = ExpeditionCollect<N>;
  // Returns a reference to the live counter in Game, so the same expression can be read before and
  // after a collection. Side<0> works on bolt, Side<1> on bones.
  static int32_t& goods(Game& g) { return N == 0 ? g.bolt : g.bones; }
  // Prefix of the name under which the collector's animation is looked up. The test of a whole run
  // appends ".gribokanim" to it.
  static constexpr const char* kCollector = N == 0 ? "expgetloot" : "expgetloottw";
};

// gtest builds a new fixture object for each test, so f starts as a new world every time. The base
// class depends on a template parameter, which is why the test bodies must reach the helpers
// through this->.
template <class S>
class ExpeditionTest : public ::testing::Test {
 protected:
  typename S::Run& run() { return f.get<typename S::Run>(); }
  typename S::Collect& collect() { return f.get<typename S::Collect>(); }
  Game& game() { return f.get<Game>(); }
  // The four flags in rising order of threshold, so that one comparison also proves the other
  // three tiers are clear.
  std::array<int32_t, 4> tiers() {
    auto& e = run();
    return {e.tier2000, e.tier10000, e.tier25000, e.tier55000};
  }
  // Enough for a run that has just started: 600 steps of one second use up its 600 seconds. If
  // some time has already passed, the spare steps fall after the end and leave ready as it is.
  void finishRun() {
    for (int i = 0; i < 600; ++i) f.world().step(1.0f);
  }
  WorldFixture f;
};
using Sides = ::testing::Types<Side<0>, Side<1>>;
TYPED_TEST_SUITE(ExpeditionTest, Sides);

TYPED_TEST(ExpeditionTest, TheTapDamageAtTheStartFixesTheTier) {
  struct Case {
    int32_t damage;
    int32_t run;
    std::array<int32_t, 4> tiers;
  };
  // Each threshold is tried one below and exactly on it: 9999 still gives tier2000, while 10000
  // gives tier10000 alone, so the flags exclude each other. Below 2000, negative damage included,
  // no run starts.
  const Case cases[] = {{1999, 0, {0, 0, 0, 0}},     {2000, 1, {1, 0, 0, 0}},
                        {9999, 1, {1, 0, 0, 0}},     {10000, 1, {0, 1, 0, 0}},
                        {24999, 1, {0, 1, 0, 0}},    {25000, 1, {0, 0, 1, 0}},
                        {54999, 1, {0, 0, 1, 0}},    {55000, 1, {0, 0, 0, 1}},
                        {2147483647, 1, {0, 0, 0, 1}}, {-5, 0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    // A world per case, since a run left over from the previous row would make the next click do
    // nothing.
    WorldFixture fresh;
    fresh.get<Game>().damage = c.damage;
    fresh.get<typename TypeParam::Run>().OnClick();
    auto& e = fresh.get<typename TypeParam::Run>();
    EXPECT_EQ(e.run, c.run) << c.damage;
    // The outer parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the commas inside the template list and the braces.
    EXPECT_EQ((std::array<int32_t, 4>{e.tier2000, e.tier10000, e.tier25000, e.tier55000}),
              c.tiers)
        << c.damage;
  }
}

TYPED_TEST(ExpeditionTest, ARunningExpeditionKeepsItsTier) {
  this->game().damage = 2000;
  this->run().OnClick();
  this->f.world().step(1.0f);
  // Enough for tier55000, so the flags would change if the second click were accepted.
  this->game().damage = 60000;
  this->run().OnClick();
  EXPECT_EQ(this->tiers(), (std::array<int32_t, 4>{1, 0, 0, 0}));
  // One second has gone from 600. A click that restarted the run would have put the timer back to
  // 600.
  EXPECT_FLOAT_EQ(this->run().secondsLeft, 599.0f);
}

TYPED_TEST(ExpeditionTest, ARunLastsSixHundredSecondsAndItsResultIsCollectedOnce) {
  auto& e = this->run();
  this->game().damage = 10000;
  this->f.step();
  EXPECT_TRUE(e.knopkaaktiwirow3.shown());
  EXPECT_FALSE(e.sabratloot.shown());
  EXPECT_EQ(e.mintext.text(), "БОЙ ИДЁТ: 600 СЕК");

  e.OnClick();
  // Two uneven steps show how the label rounds: the second one starts with 598.5 seconds left,
  // writes 598, and then takes the timer down to 597.
  this->f.world().step(1.5f);
  this->f.world().step(1.5f);
  EXPECT_EQ(e.mintext.text(), "БОЙ ИДЁТ: 598 СЕК");  // written before the step's time goes
  for (const Obj* b : {&e.knopkaaktiwirow, &e.knopkaaktiwirow2, &e.knopkaaktiwirow3,
                       &e.knopkaaktiwirow4, &e.sabratloot})
    EXPECT_FALSE(b->shown());

  // 597 seconds are left here, so 596 steps leave exactly one and the result must not be ready
  // yet. The next step ends the run and rewinds the timer to 600.
  for (int i = 0; i < 596; ++i) this->f.world().step(1.0f);
  EXPECT_EQ(e.ready, 0);
  this->f.world().step(1.0f);
  EXPECT_EQ(e.ready, 1);
  EXPECT_EQ(e.run, 0);
  EXPECT_FLOAT_EQ(e.secondsLeft, 600.0f);
  // The buttons are set during a step, so one more is needed before the waiting result can be seen
  // on them.
  this->f.step();
  EXPECT_TRUE(e.knopkaaktiwirow.shown());
  EXPECT_TRUE(e.sabratloot.shown());

  Game& g = this->game();
  const int32_t goods = TypeParam::goods(g);
  // The run was started at damage 10000, so the second tier's 5 goods and 2000 money are due.
  // Collecting also clears the tier flags, which is what makes a second press worthless.
  this->collect().OnClick();
  EXPECT_EQ(TypeParam::goods(g) - goods, 5);
  EXPECT_EQ(g.money, 2000);
  EXPECT_EQ(e.ready, 0);
  EXPECT_EQ(this->tiers(), (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(this->collect().clkickbut.shown());
  EXPECT_TRUE(this->f.played(std::string(TypeParam::kCollector) + ".gribokanim", "gribokanim"));

  this->collect().OnClick();  // nothing waits any more
  EXPECT_EQ(g.money, 2000);
}

TYPED_TEST(ExpeditionTest, EachTierPaysItsOwnResult) {
  // Goods first, money second, in the same order as the damage values below.
  const std::array<std::pair<int32_t, int32_t>, 4> paid{{{3, 1000}, {5, 2000}, {7, 3000}, {9, 5000}}};
  const int32_t damage[] = {2000, 10000, 25000, 55000};
  for (size_t t = 0; t < paid.size(); ++t) {
    WorldFixture fresh;
    Game& g = fresh.get<Game>();
    g.damage = damage[t];
    fresh.get<typename TypeParam::Run>().OnClick();
    // No step is played between start and collection. The collector pays by the tier flag,
    // whatever ready says, so the table can be checked without playing 600 seconds for each row.
    fresh.get<typename TypeParam::Collect>().OnClick();
    EXPECT_EQ(TypeParam::goods(g), paid[t].first) << t;
    EXPECT_EQ(g.money, paid[t].second) << t;
  }
}

TYPED_TEST(ExpeditionTest, TheCollectButtonWaitsForEnoughDamage) {
  auto& e = this->run();
  // Set by hand, without a run, to separate the button's damage condition from the rest: at 1999,
  // one below the lowest tier, the waiting result is not offered.
  e.ready = 1;
  this->game().damage = 1999;
  this->f.step();
  EXPECT_TRUE(e.knopkaaktiwirow.shown());
  EXPECT_FALSE(e.sabratloot.shown());
}

// A start while a result waits replaces its tier; collecting during the new run pays that tier
// at once, so the run's end leaves a ready flag with nothing behind it.
TYPED_TEST(ExpeditionTest, AStartWhileAResultWaitsReplacesItsTier) {
  auto& e = this->run();
  Game& g = this->game();
  g.damage = 2000;
  e.OnClick();
  this->finishRun();
  ASSERT_EQ(e.ready, 1);
  // The first result is left uncollected on purpose. Its 1000 is lost with its tier, so the
  // collection below brings 5000 and not 6000.
  g.damage = 55000;
  e.OnClick();
  EXPECT_EQ(this->tiers(), (std::array<int32_t, 4>{0, 0, 0, 1}));
  this->f.world().step(1.0f);
  EXPECT_TRUE(e.knopkaaktiwirow.shown());  // hidden by the run, shown again by the result
  this->collect().OnClick();
  EXPECT_EQ(g.money, 5000);
  EXPECT_EQ(e.ready, 0);
  // One second of this run has already been played, so it ends on the 599th of these steps and the
  // last one changes nothing.
  this->finishRun();
  EXPECT_EQ(e.ready, 1);
  this->collect().OnClick();
  EXPECT_EQ(g.money, 5000);
}

TYPED_TEST(ExpeditionTest, ARunGoesOnAfterARestartFromTheStoredTime) {
  this->game().damage = 25000;
  this->run().OnClick();
  for (int i = 0; i < 100; ++i) this->f.world().step(1.0f);
  this->f.pause();
  this->f.restart();
  // Fetched only after the restart, so that the checks read the restored component: 600 less the
  // 100 seconds played leaves 500.
  auto& e = this->run();
  EXPECT_EQ(e.run, 1);
  EXPECT_FLOAT_EQ(e.secondsLeft, 500.0f);
  EXPECT_EQ(e.tier25000, 1);
}

TEST(FreeGift, ReadyOnAFreshGameThenEveryEighteenHundredSeconds) {
  WorldFixture f;
  regefree& gift = f.get<regefree>();
  molitwaone& m = f.get<molitwaone>();
  f.world().step(1.0f);
  EXPECT_EQ(gift.mintext.text(), "1800sec");
  f.world().step(1.0f);
  EXPECT_EQ(gift.mintext.text(), "1800sec");  // stands still while ready

  gift.OnClick();
  EXPECT_EQ(m.almas, 2);
  gift.OnClick();
  EXPECT_EQ(m.almas, 2);
  // The label is written before the step's time is taken off: the first step writes 1800, the
  // second 1799, and 1798 seconds are left after both.
  f.world().step(1.0f);
  f.world().step(1.0f);
  EXPECT_EQ(gift.mintext.text(), "1799sec");

  // A value other than zero, so that the check after the countdown can see it being reset.
  gift.aschet = 4;
  // 1797 of the remaining 1798 seconds, which stops one step short of ready.
  for (int i = 0; i < 1797; ++i) f.world().step(1.0f);
  EXPECT_EQ(gift.askr_gotow, 0);
  f.world().step(1.0f);
  EXPECT_EQ(gift.askr_gotow, 1);
  EXPECT_EQ(gift.aschet, 0);
  EXPECT_FLOAT_EQ(gift.atimeStart, 1800.0f);
  gift.OnClick();
  EXPECT_EQ(m.almas, 4);
}

}  // namespace
}  // namespace quir
