// The achievement lines: the eight tier claims, the hero tally, and the panel with its shared
// badge.
#include <gtest/gtest.h>

#include "core/game.hpp"
#include "progress/achievements.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Drives the two achievement lines of ac1 by setting counters and stage flags by name, pressing
// claim handlers and stepping the world. A claim reads the flags and counters at once, while the
// hero tally and the panel follow only on a step, so tests of those must step before they look.
// Both lines share the crystall balance and the obssnak badge, which is why several tests set one
// line while checking the other.
struct TierCase {
  const char* claim;
  const char* counter;
  int32_t target;
  // Flag that is 1 while this tier is the open one; a paid claim sets it to 0 and raises `next` to
  // 1.
  const char* stage;
  const char* next;
};

// Within a line each row's next stage is the following row's stage, and the fourth row leads to
// the finished flag. Targets are totals, not increments: 5, 15, 30 and 50 on one counter.
const TierCase kTiers[] = {
    {"getac1", "ach1prisiw", 5, "stadiyach1", "stadiyach2"},
    {"getac12", "ach1prisiw", 15, "stadiyach2", "stadiyach3"},
    {"getac13", "ach1prisiw", 30, "stadiyach3", "stadiyach4"},
    {"getac14", "ach1prisiw", 50, "stadiyach4", "stadiyakonec"},
    {"getac2", "ach2hero", 3, "stadiyach12", "stadiyach22"},
    {"getac22", "ach2hero", 6, "stadiyach22", "stadiyach32"},
    {"getac32", "ach2hero", 8, "stadiyach32", "stadiyach42"},
    {"getac42", "ach2hero", 10, "stadiyach42", "stadiyakonec2"},
};

// The finished flags stadiyakonec and stadiyakonec2 are not in this list, so openOnly leaves them
// as they were.
const char* const kStages[] = {"stadiyach1",  "stadiyach2",  "stadiyach3",  "stadiyach4",
                               "stadiyach12", "stadiyach22", "stadiyach32", "stadiyach42"};

// Clears the stages of both lines, so the line that does not hold `stage` is left with no open
// tier.
void openOnly(WorldFixture& f, const char* stage) {
  for (const char* s : kStages) counter(f, at("ac1", s)) = 0;
  counter(f, at("ac1", stage)) = 1;
}

class Tier : public ::testing::TestWithParam<TierCase> {};

// No step is taken here, so the hero counter keeps the value set by hand and each claim is judged
// on its own.
TEST_P(Tier, EachTierPaysAtItsTargetOnlyWhileOpen) {
  const TierCase& c = GetParam();
  WorldFixture f;
  Game& g = f.get<Game>();
  openOnly(f, c.stage);
  counter(f, at("ac1", c.counter)) = c.target - 1;
  call(f, at(c.claim, "OnClick"));
  EXPECT_EQ(g.crystall, 0);
  EXPECT_EQ(counter(f, at("ac1", c.stage)), 1);

  // At the target, but another tier is the open one.
  counter(f, at("ac1", c.counter)) = c.target;
  // Any stage but the row's own will do; only the first row needs stadiyach2 instead.
  openOnly(f, std::string_view(c.stage) == "stadiyach1" ? "stadiyach2" : "stadiyach1");
  call(f, at(c.claim, "OnClick"));
  EXPECT_EQ(g.crystall, 0);

  openOnly(f, c.stage);
  call(f, at(c.claim, "OnClick"));
  EXPECT_EQ(g.crystall, 5);
  EXPECT_EQ(counter(f, at("ac1", c.stage)), 0);
  EXPECT_EQ(counter(f, at("ac1", c.next)), 1);
  EXPECT_EQ(counter(f, at("ac1", c.counter)), c.target) << "a claim uses up nothing";
  // The counter still meets the target, so only the cleared stage flag stops a second payment.
  call(f, at(c.claim, "OnClick"));
  EXPECT_EQ(g.crystall, 5);
}

INSTANTIATE_TEST_SUITE_P(Achievements, Tier, ::testing::ValuesIn(kTiers),
                         [](const auto& row) { return caseName(row.param.claim); });

TEST(Achievements, SixtyPrayersClaimAllFourTiersInARow) {
  WorldFixture f;
  ac1& a = f.get<ac1>();
  a.ach1prisiw = 60;
  call(f, "getac12.OnClick");  // tier 1 is still the open one
  EXPECT_EQ(f.get<Game>().crystall, 0);
  // 60 meets 5, 15, 30 and 50, and each claim opens the next tier without a step between, so the
  // order matters: 4 claims of 5 make 20.
  for (const char* claim : {"getac1", "getac12", "getac13", "getac14"})
    call(f, at(claim, "OnClick"));
  EXPECT_EQ(f.get<Game>().crystall, 20);
  EXPECT_EQ(a.stadiyakonec, 1);
  f.step();
  EXPECT_TRUE(a.itogtext.shown());
  EXPECT_FALSE(a.skolkosdelattext.shown());
  EXPECT_FALSE(a.galkasabrat1.shown());
  for (const Obj* b : {&a.achiev1but1, &a.achiev1but2, &a.achiev1but3, &a.achiev1but4})
    EXPECT_FALSE(b->shown());
  EXPECT_FALSE(a.itogtext2.shown());
}

TEST(Achievements, PanelShowsTheOpenTierAndItsProgress) {
  WorldFixture f;
  ac1& a = f.get<ac1>();
  f.step();
  EXPECT_EQ(a.ach1sdelanotext.text(), "0/5");
  // The hero tally of a fresh game stands at 1 after a step, before any source is switched on.
  EXPECT_EQ(a.ach2sdelanotext.text(), "1/3");
  EXPECT_TRUE(a.achiev1but1.shown());
  EXPECT_FALSE(a.achiev1but2.shown());
  EXPECT_TRUE(a.achiev2but1.shown());
  EXPECT_FALSE(a.achievpoluchsnak1.shown());
  EXPECT_FALSE(a.obssnak.shown());

  a.ach1prisiw = 5;
  f.step();
  EXPECT_TRUE(a.achievpoluchsnak1.shown());
  EXPECT_FALSE(a.obssnak.shown()) << "the hero line's open tier decides the shared badge";
  call(f, "getac1.OnClick");
  EXPECT_EQ(f.get<Game>().crystall, 5);
  f.step();
  // The counter carries over: the same 5 that met tier 1 is now measured against 15, so the line's
  // own badge goes out.
  EXPECT_EQ(a.ach1sdelanotext.text(), "5/15");
  EXPECT_FALSE(a.achiev1but1.shown());
  EXPECT_TRUE(a.achiev1but2.shown());
  EXPECT_FALSE(a.achievpoluchsnak1.shown());

  // With the hero line finished, the prayer line's open tier decides the shared badge.
  a.ach1prisiw = 15;
  a.stadiyach12 = 0;
  a.stadiyakonec2 = 1;
  f.step();
  EXPECT_TRUE(a.obssnak.shown());
  EXPECT_TRUE(a.itogtext2.shown());
  EXPECT_FALSE(a.skolkosdelattext2.shown());
  EXPECT_FALSE(a.galkasabrat2.shown());

  // The hero line is reopened at its last tier with 10 of 10, while 14 of 15 keeps the prayer line
  // short, so the shared badge can only come from the hero line.
  a.stadiyakonec2 = 0;
  a.stadiyach42 = 1;
  a.ach2hero = 10;
  a.ach1prisiw = 14;
  f.step();
  EXPECT_EQ(a.ach2sdelanotext.text(), "10/10");
  EXPECT_TRUE(a.achievpoluchsnak2.shown());
  EXPECT_FALSE(a.achievpoluchsnak1.shown());
  EXPECT_TRUE(a.obssnak.shown());
}

// One way of gaining a hero: the member goes from `off` to `on`, and `check` names the ac1 flag
// that marks it as counted.
struct HeroSource {
  const char* component;
  const char* member;
  int32_t off, on;
  const char* check;
};
// Eight rows are plain 0 to 1 flags; tek_lvl counts on going from 3 to 4.
const HeroSource kSources[] = {
    {"sprite2buy", "skin2active", 0, 1, "check2"}, {"sprite3buy", "skin3active", 0, 1, "check3"},
    {"sprite4buy", "skin5active", 0, 1, "check5"}, {"Game", "premium", 0, 1, "check6"},
    {"Game", "premium2", 0, 1, "check7"},          {"Game", "premium3", 0, 1, "check8"},
    {"Game", "tek_lvl", 3, 4, "check4"},           {"Game", "premium4", 0, 1, "check9"},
    {"Game", "premium5", 0, 1, "check10"},
};

class HeroSourceRow : public ::testing::TestWithParam<HeroSource> {};

TEST_P(HeroSourceRow, EachHeroSourceCountsOnce) {
  const HeroSource& s = GetParam();
  WorldFixture f;
  ac1& a = f.get<ac1>();
  counter(f, at(s.component, s.member)) = s.off;
  f.step();
  EXPECT_EQ(a.ach2hero, 1);
  counter(f, at(s.component, s.member)) = s.on;
  // Three steps with the source on raise the tally by one, not three.
  f.step(3);
  EXPECT_EQ(a.ach2hero, 2);
  EXPECT_EQ(counter(f, at("ac1", s.check)), 1);
  // Lost and won again: still one.
  counter(f, at(s.component, s.member)) = s.off;
  f.step();
  counter(f, at(s.component, s.member)) = s.on;
  f.step();
  EXPECT_EQ(a.ach2hero, 2);
}

INSTANTIATE_TEST_SUITE_P(Achievements, HeroSourceRow, ::testing::ValuesIn(kSources),
                         [](const auto& row) { return caseName(row.param.check); });

// Nine sources on top of the starting 1 give 10, all within a single step, which is just enough
// for the last hero tier; the targets 3, 6, 8 and 10 then pay 4 times 5.
TEST(Achievements, EverySourceTogetherMakesTenHeroes) {
  WorldFixture f;
  for (const HeroSource& s : kSources) counter(f, at(s.component, s.member)) = s.on;
  f.step();
  EXPECT_EQ(f.get<ac1>().ach2hero, 10);
  for (const char* claim : {"getac2", "getac22", "getac32", "getac42"})
    call(f, at(claim, "OnClick"));
  EXPECT_EQ(f.get<Game>().crystall, 20);
  EXPECT_EQ(f.get<ac1>().stadiyakonec2, 1);
}

}  // namespace
}  // namespace quir
