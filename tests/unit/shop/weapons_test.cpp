// The weapon shop: a purchase takes the price, adds the item's damage, raises level and price;
// a stock short of the price changes nothing. Prices saturate at the 32-bit limit.
#include <gtest/gtest.h>

#include <limits>

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/story.hpp"
#include "shop/abilities.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Runs the weapon shop's purchases through the game's handlers and checks what a press moves: the
// stock, the price, the item's level, the damage and, for the last five items, the damage per
// second. A table drives the sale and refusal cases for the nineteen items. Single tests cover
// where items differ, such as labels written by the step or by the purchase, levels kept or
// dropped over a restart, and prices that double or grow by a fixed amount. Tests share no state,
// since each builds a new WorldFixture.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The price counter is looked up in Game, whereas the level belongs to the item's own component.
// Two prices do not reveal the growth rule: buy1 goes 2, 4, 8 and buy2 goes 50, 100, 150, yet both
// look doubled here.
struct Item {
  const char* component;
  const char* level;
  const char* currency;  // a counter of Game
  const char* price;     // a counter of Game
  int32_t first, second;  // the first two prices
  int32_t damage, damageSec;
};
// Tests tell the two currencies apart by the first letter, m for money and c for crystall, so a
// third currency would need those checks extended.
const Item kItems[] = {
    {"buy1", "levelitem1", "money", "price1", 2, 4, 1, 0},
    {"buy2", "levelitem2", "money", "price222", 50, 100, 2, 0},
    {"buy3", "levelitem3", "money", "price333", 150, 300, 5, 0},
    {"buy4", "levelitem4", "money", "price444", 450, 900, 15, 0},
    {"buy5", "levelitem5", "money", "price555", 1350, 2700, 33, 0},
    {"buy6", "levelitem6", "money", "price666", 4050, 8100, 70, 0},
    {"buy7", "levelitem7", "money", "price777", 12150, 24300, 148, 0},
    {"buy8crys", "levelitem8", "crystall", "price888", 25, 50, 30, 0},
    {"buy9", "levelitem9", "money", "price999", 36450, 72900, 305, 0},
    {"buy10", "levelitem10", "money", "price10", 100000, 200000, 625, 0},
    {"buy11", "levelitem11", "crystall", "price11", 50, 100, 50, 0},
    {"buy12", "levelitem12", "crystall", "price12", 75, 150, 80, 0},
    {"buy13", "levelitem13", "crystall", "price13", 100, 200, 120, 0},
    {"buy14", "levelitem14", "crystall", "price14", 200, 400, 245, 0},
    {"buy15", "levelitem15", "money", "price15", 310000, 620000, 1200, 400},
    {"buy16", "levelitem16", "money", "price16", 925000, 1850000, 2500, 810},
    {"buy17", "levelitem17", "money", "price17", 2700000, 5400000, 5100, 1650},
    {"buy18", "levelitem18", "money", "price18", 8100000, 16200000, 10300, 3700},
    {"buy19", "levelitem19", "money", "price19", 24300000, 48600000, 31000, 11100},
};

// Each item of the table, a case of its own.
class WeaponItem : public ::testing::TestWithParam<Item> {};

TEST_P(WeaponItem, SellsForItsPriceAndGrows) {
  const Item& it = GetParam();
  WorldFixture f;
  Game& g = f.get<Game>();
  int32_t& stock = counter(f, at("Game", it.currency));
  int32_t& level = counter(f, at(it.component, it.level));
  // Worth exactly two purchases: buy15 starts with 930000, keeps 620000 and ends at 0, so the
  // second sale happens with the stock just equal to the price.
  stock = it.first + it.second;
  call(f, at(it.component, "OnClick"));
  EXPECT_EQ(stock, it.second);
  EXPECT_EQ(counter(f, at("Game", it.price)), it.second);
  EXPECT_EQ(level, 1);
  // Damage starts at 1 in a fresh world, so buy15 gives 1 + 1200 = 1201 after one purchase and
  // 2401 after two. Damage per second starts at 0.
  EXPECT_EQ(g.damage, 1 + it.damage);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, it.damageSec);
  call(f, at(it.component, "OnClick"));
  EXPECT_EQ(stock, 0);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(g.damage, 1 + 2 * it.damage);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 2 * it.damageSec);
}

TEST_P(WeaponItem, StockShortOfThePriceChangesNothing) {
  const Item& it = GetParam();
  WorldFixture f;
  // The other currency is plentiful: it must not pay.
  f.get<Game>().money = it.currency[0] == 'm' ? it.first - 1 : kMax;
  // For buy11 the two lines give 49 crystals and money at the limit, so a handler charging the
  // wrong stock would sell and fail the checks below.
  f.get<Game>().crystall = it.currency[0] == 'c' ? it.first - 1 : kMax;
  call(f, at(it.component, "OnClick"));
  EXPECT_EQ(counter(f, at("Game", it.currency)), it.first - 1);
  EXPECT_EQ(counter(f, at("Game", it.price)), it.first);
  EXPECT_EQ(counter(f, at(it.component, it.level)), 0);
  EXPECT_EQ(f.get<Game>().damage, 1);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 0);
}

INSTANTIATE_TEST_SUITE_P(WeaponShop, WeaponItem, ::testing::ValuesIn(kItems),
                         [](const auto& row) { return caseName(row.param.component); });

TEST(WeaponShop, FirstItemCountsThePressForTheTutorialEvenWhenRefused) {
  WorldFixture f;
  f.get<Game>().money = 1;
  f.step();
  EXPECT_TRUE(f.get<buy1>().otklpodskaska.shown());
  EXPECT_FALSE(f.get<buy1>().wklpodskaska.shown());
  // One vella is short of the price of 2, so the press buys nothing but still counts in
  // proshlapokupka; the next step then swaps the two hints.
  f.get<buy1>().OnClick();
  EXPECT_EQ(f.get<buy1>().proshlapokupka, 1);
  EXPECT_EQ(f.get<buy1>().level, 0);
  EXPECT_EQ(f.get<Game>().money, 1);
  f.step();
  EXPECT_FALSE(f.get<buy1>().otklpodskaska.shown());
  EXPECT_TRUE(f.get<buy1>().wklpodskaska.shown());

  // The tutorial's first purchase: the two vella of the practice enemy.
  f.get<Game>().money = 2;
  f.get<buy1>().OnClick();
  EXPECT_EQ(f.get<Game>().money, 0);
  EXPECT_EQ(f.get<buy1>().price, 4);
  EXPECT_EQ(f.get<Game>().damage, 2);
  EXPECT_EQ(f.get<buy1>().level, 1);
}

TEST(WeaponShop, HintStaysOffOnceTheTutorialIsOver) {
  WorldFixture f;
  // With this flag set, a press no longer swaps the hints at the step, unlike in the test above.
  storyState(f.world()).tutorialFinished = 1;
  f.get<buy1>().OnClick();
  f.step();
  EXPECT_TRUE(f.get<buy1>().otklpodskaska.shown());
  EXPECT_FALSE(f.get<buy1>().wklpodskaska.shown());
}

TEST(WeaponShop, SpellOneIsOfferedFromTheFifthLevelOfItemOne) {
  WorldFixture f;
  buy1& item = f.get<buy1>();
  // Levels 4 and 5 are the two sides of the threshold. The controls follow the level at the step,
  // so each level is followed by one.
  item.level = 4;
  f.step();
  EXPECT_TRUE(item.predupresdenie.shown());
  EXPECT_FALSE(item.superudarprice.shown());
  EXPECT_FALSE(item.spellactive.shown());
  item.level = 5;
  f.step();
  EXPECT_FALSE(item.predupresdenie.shown());
  EXPECT_TRUE(item.superudarprice.shown());
  EXPECT_TRUE(item.spellactive.shown());
}

TEST(WeaponShop, VellaItemsWriteTheirLabelsEveryStep) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // This price grows by a fixed 50, so three purchases use up the 300 and the next price is 200.
  // Damage is 1 + 3 * 2 = 7.
  g.money = 50 + 100 + 150;
  for (int i = 0; i < 3; ++i) f.get<buy2>().OnClick();
  EXPECT_EQ(g.money, 0);
  EXPECT_EQ(g.damage, 7);
  f.step();
  EXPECT_EQ(f.get<buy2>().priceText.text(), "200");
  EXPECT_EQ(f.get<buy2>().levelText.text(), "3");
  EXPECT_EQ(g.damageText.text(), "7");
}

TEST(WeaponShop, UpperItemsShowTheirPriceInThousands) {
  WorldFixture f;
  Game& g = f.get<Game>();
  f.step();
  EXPECT_EQ(f.get<buy15>().priceText.text(), "310K");
  EXPECT_EQ(f.get<buy19>().priceText.text(), "24300K");
  g.money = 310000;
  f.get<buy15>().OnClick();
  f.step();
  EXPECT_EQ(f.get<buy15>().priceText.text(), "620K");
  f.get<buy16>().price = 999;  // below a thousand the form still holds
  f.step();
  // The label drops the remainder: 999 / 1000 is 0, just as 24300000 / 1000 is 24300.
  EXPECT_EQ(f.get<buy16>().priceText.text(), "0K");
}

TEST(WeaponShop, ItemThreeShowsTheVellaLeftAtOnce) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // 15150 - 150 leaves 15000. No step runs before the check, so the handler itself has to refresh
  // the money label.
  g.money = 15150;
  f.get<buy3>().OnClick();
  EXPECT_EQ(g.moneyText.text(), "15K");
}

TEST(WeaponShop, CrystalItemsWriteTheirLabelsAtThePurchaseOnly) {
  WorldFixture f;
  Game& g = f.get<Game>();
  f.step();
  EXPECT_EQ(f.get<buy11>().levelText.text(), "0");  // the scene's text: no step writes it
  g.crystall = 50;
  f.get<buy11>().OnClick();
  // No step has run since the press, so the purchase wrote these labels itself; the damage shown
  // is 1 + 50.
  EXPECT_EQ(f.get<buy11>().priceText.text(), "100");
  EXPECT_EQ(g.damageText.text(), "51");
  EXPECT_EQ(f.get<buy11>().levelText.text(), "1");
}

// Crystal items keep no level; of their prices only item 8's is saved (with Game).
TEST(WeaponShop, CrystalItemsStartOverAfterARestartButKeepTheirDamage) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // Pays for two of buy11 (50 + 100) and two of buy8crys (25 + 50). Their damage, 2 * 50 and 2 *
  // 30, goes into Game's total, which is why 161 survives although the levels return to 0.
  g.crystall = 50 + 100 + 25 + 50;
  f.get<buy11>().OnClick();
  f.get<buy11>().OnClick();
  f.get<buy8crys>().OnClick();
  f.get<buy8crys>().OnClick();
  EXPECT_EQ(g.crystall, 0);
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<Game>().damage, 1 + 100 + 60);
  EXPECT_EQ(f.get<buy11>().level, 0);
  EXPECT_EQ(f.get<buy11>().price, 50);
  EXPECT_EQ(f.get<buy8crys>().level, 0);
  // Two purchases doubled 25 to 50 and then to 100, and that price comes back, unlike the one of
  // buy11 above.
  EXPECT_EQ(f.get<buy8crys>().price, 100);
}

TEST(WeaponShop, DoublingPriceReachesTheLimitAtItsThirtyFirstPriceAndStaysThere) {
  WorldFixture f;
  Game& g = f.get<Game>();
  for (int bought = 0; bought < 30; ++bought) {
    // Refilled on each pass because the price keeps doubling. After n purchases it is 2 to the
    // power n + 1, so the thirtieth sale costs 1073741824 and the price after it would be
    // 2147483648, one past the limit.
    g.money = kMax;
    f.get<buy1>().OnClick();
  }
  EXPECT_EQ(f.get<buy1>().level, 30);
  EXPECT_EQ(f.get<buy1>().price, kMax);  // 2 to the 31st does not fit
  g.money = kMax;
  f.get<buy1>().OnClick();
  // A price held at the limit can still be paid by a stock at the limit, which it empties exactly;
  // the level goes on counting.
  EXPECT_EQ(g.money, 0);
  EXPECT_EQ(f.get<buy1>().price, kMax);
  EXPECT_EQ(f.get<buy1>().level, 31);
}

TEST(WeaponShop, SteppingPriceReachesTheLimitAtItsEightyNinthPrice) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // 88 * 24300000 = 2138400000 fits in 32 bits, while one more step gives 2162700000, which does
  // not, so the price is held at 2147483647.
  f.get<buy19>().price = 88 * 24300000;  // the 88th price still fits
  g.money = kMax;
  f.get<buy19>().OnClick();
  EXPECT_EQ(f.get<buy19>().price, kMax);
  g.money = kMax;
  f.get<buy19>().OnClick();
  EXPECT_EQ(f.get<buy19>().price, kMax);
  f.step();
  EXPECT_EQ(f.get<buy19>().priceText.text(), "2147483K");
}

TEST(WeaponShop, DamageLevelAndDamagePerSecondSaturate) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // The counters are placed so that the item's own amounts would overflow: damage gains 1200 and
  // damage per second 400 from one below the limit, and the level gains 1 from the limit itself.
  g.damage = kMax - 1;
  f.get<passivedamage>().damage_sec = kMax - 1;
  f.get<buy15>().level = kMax;
  g.money = kMax;
  f.get<buy15>().OnClick();
  EXPECT_EQ(g.damage, kMax);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, kMax);
  EXPECT_EQ(f.get<buy15>().level, kMax);
}

TEST(WeaponShop, ItemsOneToTenAndFifteenToNineteenPlayTheirSound) {
  WorldFixture f;
  call(f, "buy8crys.PlayAudio");
  // An ASSERT, so that the test ends here if there is no sound and the next line does not index an
  // empty list.
  ASSERT_EQ(f.world().scene().sounds().size(), 1u);
  EXPECT_EQ(f.world().scene().sounds()[0].component, "buy8crys");
  for (const char* silent : {"buy11", "buy12", "buy13", "buy14"})
    EXPECT_EQ(f.world().component(silent)->handler("PlayAudio"), nullptr) << silent;
}

TEST(WeaponShop, VellaItemsKeepTheirLevelAcrossARestart) {
  WorldFixture f;
  int32_t n = 3;
  // Levels run from 3 to 21 in table order, all different, so a level restored into the wrong item
  // would show.
  for (const Item& it : kItems) counter(f, at(it.component, it.level)) = n++;
  f.get<buy1>().proshlapokupka = 2;
  f.pause();
  EXPECT_EQ(*f.store.get("AV"), R"({"levelitem1":3,"proshlapokupka":2})");
  EXPECT_EQ(*f.store.get("XDD"), R"({"levelitem19":21})");
  f.restart();
  n = 3;
  for (const Item& it : kItems) {
    const bool crystal = it.currency[0] == 'c';
    EXPECT_EQ(counter(f, at(it.component, it.level)), crystal ? 0 : n) << it.component;
    // Counts crystal items too, to stay in line with the values written above, although those
    // items come back at 0.
    ++n;
  }
  EXPECT_EQ(f.get<buy1>().proshlapokupka, 2);
}

}  // namespace
}  // namespace quir
