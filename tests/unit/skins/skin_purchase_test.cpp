// The five skin purchases: the price in each currency, the refusal one short of it, the damage
// added once, the owned mark, the Torvash stone of skin 14 and the records of skins 2, 3 and 5.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "core/game.hpp"
#include "skins/skin_purchases.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Checks the skin purchases against the purse, the owned flag, the damage and two controls, the
// buy button and the owned mark. A successful press switches the controls at once, while a flag
// set directly or read from a record reaches them at the next step. A row names purse and flag by
// component as well as by member, because they may live in Game, in another component or in the
// purchase component itself. Further tests cover the stone that skin 14 needs, the records across
// a restart and the damage limit.
struct Purchase {
  const char* component;
  const char* purseComponent;
  const char* purse;
  int32_t price;
  int32_t damage;
  const char* ownedComponent;
  const char* owned;
  const char* buy;
  const char* mark;
};
// The names follow no pattern to rely on: sprite4buy sets skin5active and sprite14buy sets
// premium8. The 0 damage of spriteexcbuy makes the test expect the damage to stay at 1.
const Purchase kPurchases[] = {
    {"sprite2buy", "Game", "money", 50000, 90, "sprite2buy", "skin2active", "buyknopka",
     "green_galka"},
    {"sprite3buy", "Game", "bolt", 100, 100, "sprite3buy", "skin3active", "buyknopka3",
     "green_galka3"},
    {"sprite4buy", "Game", "crystall", 800, 1000, "sprite4buy", "skin5active", "buyknopka5",
     "green_galka5"},
    {"spriteexcbuy", "molitwaone", "eggpas", 215, 0, "Game", "skin11active", "buyknopka",
     "green_galka"},
    {"sprite14buy", "Game", "money", 3500000, 10000, "Game", "premium8", "buyknopka",
     "green_galka"},
};

class EverySkinPurchase : public ::testing::TestWithParam<Purchase> {};

TEST_P(EverySkinPurchase, OneShortDoesNothingAndTheExactPriceBuys) {
  const Purchase& p = GetParam();
  WorldFixture f;
  // sprite14buy refuses without a stone; the other rows are given one too, so that one test body
  // serves the whole table.
  counter(f, "openloot1.torvashstone") = 1;
  int32_t& purse = counter(f, at(p.purseComponent, p.purse));
  purse = p.price - 1;
  call(f, at(p.component, "OnClick"));
  EXPECT_EQ(purse, p.price - 1);
  EXPECT_EQ(counter(f, at(p.ownedComponent, p.owned)), 0);
  EXPECT_EQ(f.get<Game>().damage, 1);
  EXPECT_TRUE(shown(f, at(p.component, p.buy)));
  EXPECT_FALSE(shown(f, at(p.component, p.mark)));

  // The purse now equals the price, so equality must be enough to buy. For sprite2buy 49999 was
  // refused, and 50000 leaves 0 and takes the damage from 1 to 91.
  purse = p.price;
  call(f, at(p.component, "OnClick"));
  EXPECT_EQ(purse, 0);
  EXPECT_EQ(counter(f, at(p.ownedComponent, p.owned)), 1);
  EXPECT_EQ(f.get<Game>().damage, 1 + p.damage);
  // No step has run, so the press itself switched the controls.
  EXPECT_FALSE(shown(f, at(p.component, p.buy)));
  EXPECT_TRUE(shown(f, at(p.component, p.mark)));
  EXPECT_EQ(counter(f, "openloot1.torvashstone"), 1) << "the stone is not spent";
}

INSTANTIATE_TEST_SUITE_P(SkinPurchase, EverySkinPurchase, ::testing::ValuesIn(kPurchases),
                         [](const auto& row) { return caseName(row.param.component); });

TEST(SkinPurchase, SkinFourteenNeedsATorvashStone) {
  WorldFixture f;
  // Well above the price of 3500000, so the refusal can only come from the missing stone. With
  // stones present the same purse pays and keeps 5500000.
  f.get<Game>().money = 9000000;
  call(f, "sprite14buy.OnClick");
  EXPECT_EQ(f.get<Game>().money, 9000000);
  EXPECT_EQ(f.get<Game>().premium8, 0);
  counter(f, "openloot1.torvashstone") = 3;
  call(f, "sprite14buy.OnClick");
  EXPECT_EQ(f.get<Game>().money, 5500000);
  EXPECT_EQ(f.get<Game>().premium8, 1);
  EXPECT_EQ(counter(f, "openloot1.torvashstone"), 3);
}

// A purchase and its owned flag as a record may bring it.
class PurchaseFlag : public ::testing::TestWithParam<std::tuple<Purchase, int32_t>> {};

// The step moves the controls only for an owned flag of exactly 1.
TEST_P(PurchaseFlag, TheStepHidesTheBuyControlOnceOwned) {
  const auto& [p, flag] = GetParam();
  WorldFixture f;
  // The value 7 is neither 0 nor 1 and leaves the buy control up, which shows that the step
  // compares with 1 and does not test for non-zero.
  counter(f, at(p.ownedComponent, p.owned)) = flag;
  f.step();
  EXPECT_EQ(shown(f, at(p.component, p.buy)), flag != 1);
  EXPECT_EQ(shown(f, at(p.component, p.mark)), flag == 1);
}

INSTANTIATE_TEST_SUITE_P(SkinPurchase, PurchaseFlag,
                         ::testing::Combine(::testing::ValuesIn(kPurchases),
                                            ::testing::Values(0, 7, 1)),
                         [](const auto& row) {
                           // Component and flag both go into the name, because GoogleTest requires
                           // the fifteen combinations to have different names.
                           return caseName(std::string(std::get<0>(row.param).component) +
                                           " flag " + numberName(std::get<1>(row.param)));
                         });

TEST(SkinPurchase, SkinsTwoThreeAndFiveSurviveARestartInTheirRecords) {
  WorldFixture f;
  f.get<Game>().money = 50000;
  // Skin 2 gets its flag from a real purchase and skin 3 from a direct write, while skin 5 stays
  // unowned to show that a flag of 0 is recorded as well.
  call(f, "sprite2buy.OnClick");
  counter(f, "sprite3buy.skin3active") = 1;
  f.pause();
  EXPECT_EQ(*f.store.get("AD"), "{\"skin2active\":1}");
  EXPECT_EQ(*f.store.get("AE"), "{\"skin3active\":1}");
  EXPECT_EQ(*f.store.get("AF"), "{\"skin5active\":0}");
  f.restart();
  EXPECT_EQ(counter(f, "sprite2buy.skin2active"), 1);
  EXPECT_EQ(counter(f, "sprite3buy.skin3active"), 1);
  EXPECT_EQ(counter(f, "sprite4buy.skin5active"), 0);
  EXPECT_TRUE(shown(f, "sprite2buy.buyknopka")) << "the scene's default until the step";
  // The restart brings back the flags but not the look of the controls; this step applies the one
  // to the other.
  f.step();
  EXPECT_FALSE(shown(f, "sprite2buy.buyknopka"));
  EXPECT_TRUE(shown(f, "sprite2buy.green_galka"));
  EXPECT_FALSE(shown(f, "sprite3buy.buyknopka3"));
  EXPECT_TRUE(shown(f, "sprite4buy.buyknopka5"));
}

TEST(SkinPurchase, TheDamageAddedStopsAtTheLimit) {
  WorldFixture f;
  // Exactly the price, so the sale goes through. The skin's 1000 damage would pass the limit by
  // 990, and the sum is held at the limit instead of wrapping to a negative value.
  f.get<Game>().crystall = 800;
  f.get<Game>().damage = std::numeric_limits<int32_t>::max() - 10;
  call(f, "sprite4buy.OnClick");
  EXPECT_EQ(f.get<Game>().damage, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace quir
