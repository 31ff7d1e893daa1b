// The forge: both recipes, the four merges (the last three, four or more, too few), the crown,
// the clover and the free gem offer.
#include "loot/forge.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "bosses/skorrathregen.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "loot/chests.hpp"
#include "loot/pets.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// One press of a recipe button: the stocks loaded before it and whether the brew should succeed.
// The three amounts go into Game's bones, bolt and shemchug in that order.
struct BrewCase {
  const char* button;
  int32_t masks, mushrooms, pearls;
  bool made;
};
// Each recipe has a row holding exactly its cost and rows one short in a single ingredient, so
// dropping the check on any one of the three fails a case. The 100/100/100 row shows that a
// surplus stays: 86, 86 and 93 are left.
const BrewCase kBrewCases[] = {
    {"craft1", 4, 4, 2, true},    {"craft1", 4, 4, 1, false},   {"craft1", 3, 4, 2, false},
    {"craft1", 4, 3, 2, false},   {"craft2", 14, 14, 7, true},  {"craft2", 13, 14, 7, false},
    {"craft2", 14, 13, 7, false}, {"craft2", 14, 14, 6, false}, {"craft2", 100, 100, 100, true}};

class Brew : public ::testing::TestWithParam<BrewCase> {};

TEST_P(Brew, RecipesNeedEveryAmount) {
  const BrewCase& c = GetParam();
  WorldFixture f;
  Game& g = f.get<Game>();
  g.bones = c.masks;
  g.bolt = c.mushrooms;
  g.shemchug = c.pearls;
  call(f, at(c.button, "OnClick"));
  // Compared as text, since == on two plain char pointers would compare addresses. Whatever is not
  // craft1 is treated as the second recipe, so a third button would need its own costs here.
  const bool potion = std::string_view(c.button) == "craft1";
  // The costs are written out here instead of being read from the rules, so changing a recipe
  // means changing these numbers as well.
  const int32_t m = potion ? 4 : 14, p = potion ? 2 : 7;
  EXPECT_EQ(g.craftitemone, c.made && potion ? 1 : 0);
  EXPECT_EQ(g.craftitemtwo, c.made && !potion ? 1 : 0);
  // A refused press must leave the three stocks whole, with no part payment: 13/14/7 on craft2
  // stays 13/14/7.
  EXPECT_EQ(g.bones, c.made ? c.masks - m : c.masks);
  EXPECT_EQ(g.bolt, c.made ? c.mushrooms - m : c.mushrooms);
  EXPECT_EQ(g.shemchug, c.made ? c.pearls - p : c.pearls);
  // The animation belongs to the first recipe alone, so a successful craft2 must leave this false
  // too.
  bool animated = false;
  for (const Play& pl : f.world().scene().plays()) animated |= pl.animation == "craftitem1anim";
  EXPECT_EQ(animated, c.made && potion);
}

// The amounts are part of the name because a button repeats across rows and gtest needs unique
// names within a suite.
INSTANTIATE_TEST_SUITE_P(Forge, Brew, ::testing::ValuesIn(kBrewCases), [](const auto& row) {
  return caseName(std::string(row.param.button) + " " + std::to_string(row.param.masks) + "/" +
                  std::to_string(row.param.mushrooms) + "/" + std::to_string(row.param.pearls));
});

// One merge button with the counters it touches, addressed as "component.field". The two damage
// figures are what is taken off when the last of the source goes.
struct Merge {
  const char* button;
  const char* source;  // the stock of the item merged
  const char* sourceOwned;
  const char* worn;  // its wear flag
  const char* target;
  const char* targetOwned;
  int32_t damage, damagePerSecond;
};
// Merges chain: hat 5 comes out of craft3 and goes into craft4, and pod 5 comes out of craft7 and
// goes into craft6.
constexpr Merge kMerges[] = {
    {"craft3", "openloot1.counthat4", "Game.hat4active", "hate1.equiphat4ok",
     "openloot1.counthat5", "Game.hat5active", 250, 20},
    {"craft4", "openloot1.counthat5", "Game.hat5active", "hate1.equiphat5ok",
     "openloot1.counthat6", "Game.hat6active", 580, 48},
    {"craft6", "openloot1.countpod5", "Game.pod5active", "pod1.equipod5ok",
     "openloot1.countpod6", "Game.pod6active", 580, 48},
    {"craft7", "openloot1.countpod4", "Game.pod4active", "pod1.equipod4ok",
     "openloot1.countpod5", "Game.pod5active", 580, 48},
};

// A player holding `copies` of the merge's source, owning and wearing it, on 10000 damage and
// 1000 a second.
void holdWorn(WorldFixture& f, const Merge& m, int32_t copies) {
  counter(f, m.source) = copies;
  counter(f, m.sourceOwned) = 1;
  counter(f, m.worn) = 1;
  // Both totals are set directly after the ownership flag and no step is run, so the checks can
  // compare against these round figures.
  f.get<Game>().damage = 10000;
  f.get<passivedamage>().damage_sec = 1000;
}

class MergeRecipe : public ::testing::TestWithParam<Merge> {};

// Three copies are the exact price, so the stock reaches zero and ownership, wear and bonus must
// go together. For craft3 that leaves 9750 damage and 980 a second.
TEST_P(MergeRecipe, MergingTheLastThreeGivesUpTheSourceAndItsBonus) {
  const Merge& m = GetParam();
  WorldFixture f;
  holdWorn(f, m, 3);
  call(f, at(m.button, "OnClick"));
  EXPECT_EQ(counter(f, m.source), 0);
  EXPECT_EQ(counter(f, m.sourceOwned), 0);
  EXPECT_EQ(counter(f, m.worn), 0);
  EXPECT_EQ(counter(f, m.target), 1);
  EXPECT_EQ(counter(f, m.targetOwned), 1);
  EXPECT_EQ(f.get<Game>().damage, 10000 - m.damage);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 1000 - m.damagePerSecond);
}

TEST_P(MergeRecipe, MergingFromFourOrMoreKeepsTheSourceUntilTheLastThree) {
  const Merge& m = GetParam();
  WorldFixture f;
  holdWorn(f, m, 7);
  // Two presses take the stock from 7 to 4 to 1. A copy remains after each, so neither may clear
  // the flags or touch the damage.
  call(f, at(m.button, "OnClick"));
  call(f, at(m.button, "OnClick"));
  EXPECT_EQ(counter(f, m.source), 1);
  call(f, at(m.button, "OnClick"));  // one left: too few
  EXPECT_EQ(counter(f, m.source), 1);
  EXPECT_EQ(counter(f, m.target), 2);
  EXPECT_EQ(counter(f, m.targetOwned), 1);
  EXPECT_EQ(counter(f, m.sourceOwned), 1);
  EXPECT_EQ(counter(f, m.worn), 1);
  EXPECT_EQ(f.get<Game>().damage, 10000);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 1000);
}

INSTANTIATE_TEST_SUITE_P(Forge, MergeRecipe, ::testing::ValuesIn(kMerges),
                         [](const auto& row) { return caseName(row.param.button); });

// A merge and the copies held, fewer than three.
class MergeShortOfThree : public ::testing::TestWithParam<std::tuple<Merge, int32_t>> {};

// The flags and damage are left at the fixture's values here; only the stocks and the target's
// ownership are checked.
TEST_P(MergeShortOfThree, MergingWithFewerThanThreeDoesNothing) {
  const auto& [m, held] = GetParam();
  WorldFixture f;
  counter(f, m.source) = held;
  call(f, at(m.button, "OnClick"));
  EXPECT_EQ(counter(f, m.source), held);
  EXPECT_EQ(counter(f, m.target), 0);
  EXPECT_EQ(counter(f, m.targetOwned), 0);
}

// Crosses the four merges with three stocks: 2 is one short of the price, 0 is empty, and -4 shows
// that a negative stock is refused and left as it is.
INSTANTIATE_TEST_SUITE_P(Forge, MergeShortOfThree,
                         ::testing::Combine(::testing::ValuesIn(kMerges),
                                            ::testing::Values(2, 0, -4)),
                         [](const auto& row) {
                           const Merge& m = std::get<0>(row.param);
                           const int32_t held = std::get<1>(row.param);
                           return caseName(std::string(m.button) + " held " + numberName(held));
                         });

TEST(Forge, CrownNeedsAHat6AndThirtyPearlsAndHidesItsButton) {
  WorldFixture f;
  Game& g = f.get<Game>();
  openloot1& loot = f.get<openloot1>();
  craft8& crown = f.get<craft8>();
  // Enough for two crowns at 30 each, so the presses below can tell a missing hat from missing
  // pearls.
  g.shemchug = 60;
  crown.OnClick();  // no hat 6
  EXPECT_EQ(g.shemchug, 60);
  EXPECT_EQ(loot.crowncraft, 0);

  loot.counthat6 = 1;
  g.damage = 100;
  crown.OnClick();
  EXPECT_EQ(g.shemchug, 30);
  EXPECT_EQ(g.damage, 6100);
  EXPECT_EQ(loot.crowncraft, 1);
  // The hat 6 is a condition, not part of the price, so it must survive the press.
  EXPECT_EQ(loot.counthat6, 1);
  // Hiding the button is the work of the next step, so it still shows right after the purchase.
  EXPECT_TRUE(crown.craftbutton.shown());
  f.step();
  EXPECT_FALSE(crown.craftbutton.shown());
  // The press itself does not look at the crown.
  crown.OnClick();
  // The second crown costs another 30 and adds another 6000 damage. The third press finds no
  // pearls and changes nothing, hence 12100 and not 18100.
  EXPECT_EQ(g.shemchug, 0);
  crown.OnClick();
  EXPECT_EQ(g.shemchug, 0);
  EXPECT_EQ(g.damage, 12100);
}

TEST(Forge, ASecondCloverWhileOneIsArmedIsSpentForNothing) {
  WorldFixture f;
  Game& g = f.get<Game>();
  useclever& clover = f.get<useclever>();
  // With no clover in stock the press must not arm anything.
  clover.OnClick();
  EXPECT_EQ(clover.usecraft, 0);
  g.craftitemtwo = 2;
  clover.OnClick();
  clover.OnClick();
  EXPECT_EQ(g.craftitemtwo, 0);
  // usecraft does not count up: two clovers are spent, yet it stays at 1.
  EXPECT_EQ(clover.usecraft, 1);
  // A negative stock counts as none. usecraft is cleared first so that a wrongly accepted press
  // would show.
  g.craftitemtwo = -3;
  clover.usecraft = 0;
  clover.OnClick();
  EXPECT_EQ(g.craftitemtwo, -3);
  EXPECT_EQ(clover.usecraft, 0);
}

// The second press must pay nothing, so the exact total of 25 would expose a repeated reward.
TEST(Forge, FreeGemOfferPaysOnce) {
  WorldFixture f;
  f.get<freedovogem>().OnClick();
  f.get<freedovogem>().OnClick();
  EXPECT_EQ(f.get<Game>().crystall, 25);
  EXPECT_EQ(f.get<skorrathregen>().prowerkadovo, 1);
}

}  // namespace
}  // namespace quir
