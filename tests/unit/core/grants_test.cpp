// The per-step grants: premium heroes, hats and pods, premium skins, the offers, the price repair
// and the ability achievement, each bonus handed out once per game.
#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "heroes/premium_heroes.hpp"
#include "shop/abilities.hpp"
#include "shop/weapons.hpp"
#include "skins/closet.hpp"

namespace quir {

// Drives the rules by writing ownership, price and level fields straight into a Battle's world,
// then stepping, because the bonuses, locks, marks and repaired prices asserted here appear only
// after a step. The two tables run every row in a Battle of its own, so bonuses never add up
// between rows, and a fresh game's damage of 1 explains the "1 +" in the sums. A bonus is paid
// when its owned flag is exactly 1 and its paid flag is not yet set. Tests that restart need the
// store to hold the state first, either through a pause or a hand-written record.
struct HeroCase {
  const char* name;
  PremiumHero hero;
  int32_t bonus;
};
// A Halvra row expects damage 1 + 25 = 26 after the step that first sees the hero owned.
const HeroCase kPremiumGrants[] = {
    {"Vardun", PremiumVardun, 150},
    {"Pimsy", PremiumPimsy, 150},
    {"Halvra", PremiumHalvra, 25},
    {"Corvel", PremiumCorvel, 300},
    {"Tindra", PremiumTindra, 50},
    {"Orlith", PremiumOrlith, 300},
    {"Bressa", PremiumBressa, 50},
    {"Torvash", PremiumTorvash, 50},
};

TEST(Grants, PremiumHeroRaisesDamageOnceAlsoAcrossRestarts) {
  for (const HeroCase& c : kPremiumGrants) {
    Battle f;
    f.step();
    // The warning must be up while the hero is not owned, or finding it hidden later would prove
    // nothing.
    EXPECT_TRUE(premiumHeroes(f.world()).warning[c.hero].shown()) << c.name;
    premiumOwned(f.world(), c.hero) = 1;
    f.step();
    EXPECT_EQ(f.g().damage, 1 + c.bonus) << c.name;
    EXPECT_EQ(premiumHeroes(f.world()).bonusPaid[c.hero], 1) << c.name;
    EXPECT_FALSE(premiumHeroes(f.world()).warning[c.hero].shown()) << c.name;
    EXPECT_EQ(f.g().skillvardun.shown(), c.hero == PremiumVardun) << c.name;
    // If the paid flag did not hold, each extra step would pay again: Halvra's 26 would grow to
    // 101 after three.
    f.step(3);
    EXPECT_EQ(f.g().damage, 1 + c.bonus) << c.name;
    // The pause writes the owned and paid flags to the store; a paid flag lost over the restart
    // would pay the bonus a second time.
    f.pause();
    f.restart();
    f.step(2);
    EXPECT_EQ(f.g().damage, 1 + c.bonus) << c.name << " after a restart";
  }
}

TEST(Grants, HeroFlagOfAnotherValueDoesNeither) {
  Battle f;
  Game& g = f.g();
  PremiumHeroes& p = premiumHeroes(f.world());
  p.owned[PremiumHalvra] = 2;
  // Hidden by hand, so a warning seen after the step could only have been shown by the rules.
  p.warning[PremiumHalvra].hide();
  f.step();
  EXPECT_FALSE(p.warning[PremiumHalvra].shown());
  EXPECT_EQ(g.damage, 1);
  EXPECT_EQ(p.bonusPaid[PremiumHalvra], 0);
}

// The accessors return references, so one loop can set and read hats and pods alike; kind counts
// from 1.
struct ItemCase {
  int32_t& (*owned)(World&, int);
  int32_t& (*given)(World&, int);
  Obj& (*lock)(World&, int);
  int kind;
  int32_t damage, damageSec;
};
const ItemCase kItems[] = {
    {&hatOwned, &hatBonusPaid, &hatLock, 1, 800, 0},
    {&hatOwned, &hatBonusPaid, &hatLock, 2, 1800, 0},
    {&hatOwned, &hatBonusPaid, &hatLock, 3, 3200, 0},
    {&hatOwned, &hatBonusPaid, &hatLock, 4, 6100, 0},
    {&hatOwned, &hatBonusPaid, &hatLock, 5, 14000, 1000},
    {&hatOwned, &hatBonusPaid, &hatLock, 6, 1024, 100},
    {&podOwned, &podBonusPaid, &podLock, 1, 5, 0},
    {&podOwned, &podBonusPaid, &podLock, 2, 50, 6},
    {&podOwned, &podBonusPaid, &podLock, 3, 100, 12},
    {&podOwned, &podBonusPaid, &podLock, 4, 250, 20},
    {&podOwned, &podBonusPaid, &podLock, 5, 580, 48},
    {&podOwned, &podBonusPaid, &podLock, 6, 1024, 100},
};

TEST(Grants, HatOrPodUnlocksAndPaysItsBonusOnce) {
  for (const ItemCase& c : kItems) {
    Battle f;
    Game& g = f.g();
    c.owned(f.world(), c.kind) = 1;
    // Three steps, not one: hat 1 paid on each would leave 2401 instead of 801.
    f.step(3);
    EXPECT_EQ(g.damage, 1 + c.damage);
    EXPECT_EQ(f.get<passivedamage>().damage_sec, c.damageSec);
    EXPECT_EQ(c.given(f.world(), c.kind), 1);
    EXPECT_FALSE(c.lock(f.world(), c.kind).shown());
  }
}

TEST(Grants, HatsFiveAndSixTogether) {
  Battle f;
  // Both fall due in the same step, so their bonuses must add up, 1000 + 100 a second, and neither
  // may overwrite the other.
  hatOwned(f.world(), 5) = hatOwned(f.world(), 6) = 1;
  f.step();
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 1100);
  EXPECT_EQ(f.g().damage, 1 + 14000 + 1024);
}

TEST(Grants, AnItemNotOwnedGetsNothingWhateverItsBonusFlag) {
  Battle f;
  Game& g = f.g();
  hatBonusPaid(f.world(), 2) = 0;
  // Only the value 1 counts as owned; with 2 the pod stays locked and unpaid.
  podOwned(f.world(), 3) = 2;
  f.step();
  EXPECT_EQ(g.damage, 1);
  EXPECT_TRUE(hatLock(f.world(), 2).shown());
  EXPECT_TRUE(podLock(f.world(), 3).shown());
  EXPECT_EQ(podBonusPaid(f.world(), 3), 0);
  // Given already (an old game): owning it now only opens the lock.
  hatOwned(f.world(), 2) = 1;
  hatBonusPaid(f.world(), 2) = 1;
  f.step();
  EXPECT_EQ(g.damage, 1);
  EXPECT_FALSE(hatLock(f.world(), 2).shown());
}

TEST(Grants, PremiumHeroesOwnTheirSkins) {
  Battle f;
  SkinCloset& c = skinCloset(f.world());
  premiumOwned(f.world(), PremiumOrlith) = 1;
  f.step();
  EXPECT_EQ(closetSkinOwned(f.world(), 12), 1);
  // Skin 12 belongs to Orlith; its neighbour 11 staying at 0 shows that no other skin is handed
  // out with it.
  EXPECT_EQ(closetSkinOwned(f.world(), 11), 0);
  EXPECT_FALSE(c.premiumOffer[PremiumOrlith].shown());
  EXPECT_TRUE(c.premiumMark[PremiumOrlith].shown());
  EXPECT_TRUE(c.premiumOffer[PremiumVardun].shown());
  EXPECT_FALSE(c.premiumMark[PremiumVardun].shown());
  premiumOwned(f.world(), PremiumVardun) = 1;
  f.step();
  EXPECT_EQ(closetSkinOwned(f.world(), 6), 1);
  EXPECT_TRUE(c.premiumMark[PremiumVardun].shown());
}

TEST(Grants, OffersHideWhileOneBuyIsSet) {
  Battle f;
  Game& g = f.g();
  f.step();
  EXPECT_TRUE(g.action1ob.shown());
  g.onebuy = 1;
  f.step();
  for (const Obj* o : {&g.action1ob, &g.action6ob, &g.action11ob, &g.actionglawn})
    EXPECT_FALSE(o->shown()) << *o->refName();
}

TEST(Grants, PricesOfItemsSeventeenToNineteenAreRepaired) {
  Battle f;
  // The record has no price17 to price19, and a missing member loads as 0. There is no pause
  // before the restart, since that would store the running game over this text.
  f.store.set("SV", R"({"score":5,"damage":1,"level":1,"price16":925000})");
  f.restart();
  EXPECT_EQ(f.get<buy17>().price, 0);
  f.step();
  EXPECT_EQ(f.get<buy16>().price, 925000);
  // Prices 18 and 19 are each three times the one before, but 17 is not three times 16, which
  // would be 2775000.
  EXPECT_EQ(f.get<buy17>().price, 2700000);
  EXPECT_EQ(f.get<buy18>().price, 8100000);
  EXPECT_EQ(f.get<buy19>().price, 24300000);
  // Zero and negative prices are replaced, while a positive one such as 77 stays, however far it
  // is from the usual price.
  f.get<buy18>().price = -4;
  f.get<buy19>().price = 77;
  f.step();
  EXPECT_EQ(f.get<buy18>().price, 8100000);
  EXPECT_EQ(f.get<buy19>().price, 77);
}

TEST(Grants, AbilityAtItsCapCompletesTheAchievementOnce) {
  Battle f;
  Game& g = f.g();
  // One level short of the cap of 30, so nothing may be paid yet.
  f.get<buysec1>().lvlupsecone = 29;
  f.stepFresh();
  EXPECT_EQ(g.crystall, 0);
  EXPECT_TRUE(g.echoneablack.shown());
  f.get<buysec1>().lvlupsecone = 30;
  f.stepFresh();
  EXPECT_EQ(g.crystall, 3);
  EXPECT_EQ(g.echonea, 1);
  EXPECT_TRUE(f.played("Game.achievanim", "achievanim"));
  for (const Obj* o : {&g.echoneablack, &g.echonebblack, &g.echonecblack, &g.crysfifi})
    EXPECT_FALSE(o->shown()) << *o->refName();
  for (const Obj* o : {&g.echoneagreen, &g.echonebgreen, &g.echonecgreen})
    EXPECT_TRUE(o->shown()) << *o->refName();
  // The ability stays at 30, so only the achievement's own state keeps another 3 crystals from
  // being paid.
  f.stepFresh(5);
  EXPECT_EQ(g.crystall, 3);
  EXPECT_FALSE(f.played("Game.achievanim", "achievanim"));
}

}  // namespace quir
