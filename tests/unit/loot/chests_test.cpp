// Chests: the two-step open (stock, then crystals in the same tap), the loot tables at every
// boundary, the money by chapter, the rare drops and the inventory watch.
#include <gtest/gtest.h>

#include <string>

#include "core/game.hpp"
#include "loot/chests.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// A drop leaves its mark in three places, each on a component of its own, and expectOnly looks at
// all three.
struct Drop {
  const char* flag;     // Game's ownership flag
  const char* counter;  // openloot1's counter
  const char* picture;  // the opener's picture
};
constexpr Drop kHat1{"hat1active", "counthat1", "loothat1"};
constexpr Drop kHat2{"hat2active", "counthat2", "loothat2"};
constexpr Drop kHat3{"hat3active", "counthat3", "loothat3"};
constexpr Drop kHat4{"hat4active", "counthat4", "loothat4"};
constexpr Drop kPod1{"pod1active", "countpod1", "lootpod1"};
constexpr Drop kPod2{"pod2active", "countpod2", "lootpod2"};
constexpr Drop kPod3{"pod3active", "countpod3", "lootpod3"};
constexpr Drop kPod4{"pod4active", "countpod4", "lootpod4"};
// expectOnly walks this list to prove that nothing else dropped, so a new drop has to be added
// here to be noticed.
constexpr Drop kAll[] = {kHat1, kHat2, kHat3, kHat4, kPod1, kPod2, kPod3, kPod4};

// Exactly `expected` dropped: its flag, its counter at 1 and its picture; nothing else.
void expectOnly(WorldFixture& f, const char* opener, const Drop& expected) {
  for (const Drop& d : kAll) {
    // Comparing through string_view matches the text of the names, not the pointers.
    const bool is = std::string_view(d.flag) == expected.flag;
    EXPECT_EQ(counter(f, at("Game", d.flag)), is ? 1 : 0) << d.flag;
    EXPECT_EQ(counter(f, at("openloot1", d.counter)), is ? 1 : 0) << d.counter;
    // An opener without a picture for this drop gives null here, and the picture check is skipped.
    if (const RefAccess* r = f.world().component(opener)->ref(d.picture)) {
      EXPECT_EQ(r->one->shown(), is) << d.picture;
    }
  }
}

// A loot draw and the drop it gives, each a case of its own.
struct LootRow {
  int64_t draw;
  Drop drop;
};
std::string drawName(const ::testing::TestParamInfo<LootRow>& row) {
  return "draw" + std::to_string(row.param.draw);
}

class CommonLoot : public ::testing::TestWithParam<LootRow> {};
// The cases sit on both edges of each band: 1-21 hat 1, 22-44 pod 1, 45-61 hat 2, 62-79 pod 2,
// 80-88 hat 3, 89-97 pod 3, 98-99 hat 4, 100-102 pod 4.
TEST_P(CommonLoot, TableAtEveryBoundary) {
  const auto& [draw, drop] = GetParam();
  WorldFixture f;
  // One chest makes exactly one opening: the stock falls to 0, but a fresh world lacks the 6
  // crystals for a second.
  f.get<Game>().chest_ob = 1;
  f.force({100, 1, draw});  // money, rare drop, loot
  f.get<openloot1>().OnClick();
  EXPECT_EQ(f.get<openloot1>().crystall_chest_ob, draw);
  expectOnly(f, "openloot1", drop);
}
INSTANTIATE_TEST_SUITE_P(
    Chests, CommonLoot,
    ::testing::Values(LootRow{1, kHat1}, LootRow{21, kHat1}, LootRow{22, kPod1},
                      LootRow{44, kPod1}, LootRow{45, kHat2}, LootRow{61, kHat2},
                      LootRow{62, kPod2}, LootRow{79, kPod2}, LootRow{80, kHat3},
                      LootRow{88, kHat3}, LootRow{89, kPod3}, LootRow{97, kPod3},
                      LootRow{98, kHat4}, LootRow{99, kHat4}, LootRow{100, kPod4},
                      LootRow{102, kPod4}),
    drawName);

class EliteLoot : public ::testing::TestWithParam<LootRow> {};
// The elite bands hold no hat 1 or pod 1: 1-24 hat 2, 25-50 pod 2, 51-67 hat 3, 68-85 pod 3, 86-92
// hat 4, 93-100 pod 4. The loot draw comes first here, since there is no money draw.
TEST_P(EliteLoot, TableAtEveryBoundary) {
  const auto& [draw, drop] = GetParam();
  WorldFixture f;
  f.get<Game>().chest_elite = 1;
  f.force({draw, 1});  // loot, rare drop
  f.get<openloot2>().OnClick();
  expectOnly(f, "openloot2", drop);
  // Elite openings are counted on openloot1 too.
  EXPECT_EQ(f.get<openloot1>().open_count, 1);
}
INSTANTIATE_TEST_SUITE_P(
    Chests, EliteLoot,
    ::testing::Values(LootRow{1, kHat2}, LootRow{24, kHat2}, LootRow{25, kPod2},
                      LootRow{50, kPod2}, LootRow{51, kHat3}, LootRow{67, kHat3},
                      LootRow{68, kPod3}, LootRow{85, kPod3}, LootRow{86, kHat4},
                      LootRow{92, kHat4}, LootRow{93, kPod4}, LootRow{100, kPod4}),
    drawName);

TEST(Chests, TenfoldTableTalliesEveryDrawAndAlwaysEndsWithAHat4) {
  WorldFixture f;
  f.get<Game>().chest_elite = 10;
  // Draws 1-49 give hat 2, 51-85 hat 3 and 87-100 hat 4, while 50 and 86 give nothing. The tenth
  // chest takes no loot draw, so ten forced values cover the tap.
  f.force({1, 49, 50, 51, 85, 86, 87, 100, 49, 1});  // nine loot draws, rare drop
  f.get<openloot3>().OnClick();
  const openloot3& x = f.get<openloot3>();
  const openloot1& inv = f.get<openloot1>();
  EXPECT_EQ(x.hatche3, 3);  // hats 2: draws 1, 49, 49
  EXPECT_EQ(x.hatche4, 2);  // hats 3: draws 51, 85
  EXPECT_EQ(x.hatche5, 3);  // hats 4: draws 87, 100 and the tenth
  EXPECT_EQ(inv.counthat2, 3);
  EXPECT_EQ(inv.counthat3, 2);
  EXPECT_EQ(inv.counthat4, 3);
  EXPECT_EQ(inv.open_count, 10);
  EXPECT_EQ(f.random.forcedLeft(), 0u);

  // Nine misses still leave the tenth hat 4; the tallies start again at every tap.
  f.get<Game>().chest_elite = 10;
  f.force({50, 86, 50, 86, 50, 86, 50, 86, 50, 1});
  f.get<openloot3>().OnClick();
  EXPECT_EQ(x.hatche3, 0);
  EXPECT_EQ(x.hatche4, 0);
  EXPECT_EQ(x.hatche5, 1);
  // The inventory adds up across taps, 3 + 1 = 4, while hatche5 counts this tap alone.
  EXPECT_EQ(inv.counthat4, 4);
  EXPECT_TRUE(x.loothat4.shown());
  EXPECT_FALSE(x.loothat2.shown());
  EXPECT_FALSE(x.loothat3.shown());
}

// Stock first; then, if that left the stock at exactly 0, once more for crystals.
struct OpenRow {
  const char* opener;
  int32_t stock, crystals;
  int32_t opened, stockAfter, crystalsAfter;
};
class ChestButton : public ::testing::TestWithParam<OpenRow> {};

// A common opening costs 6 crystals, an elite one 30 and a tenfold one 260. With stock 1 and 10
// crystals, the first opening takes the stock to 0, the second leaves 10 - 6 = 4. Stock 2 ends at
// 1, so no crystals are spent. Stock -1, or 9 for the tenfold chest, opens nothing however many
// crystals there are, because it is not 0.
TEST_P(ChestButton, OpensFromStockThenForCrystalsInTheSameTap) {
  const OpenRow& c = GetParam();
  WorldFixture f;
  Game& g = f.get<Game>();
  // openloot2 and openloot3 draw on the same stock, chest_elite.
  const bool common = std::string_view(c.opener) == "openloot1";
  (common ? g.chest_ob : g.chest_elite) = c.stock;
  g.crystall = c.crystals;
  call(f, at(c.opener, "OnClick"));
  EXPECT_EQ(f.get<openloot1>().open_count, c.opened);
  EXPECT_EQ(common ? g.chest_ob : g.chest_elite, c.stockAfter);
  EXPECT_EQ(g.crystall, c.crystalsAfter);
  EXPECT_EQ(f.get<openloot1>().openloot45.shown(), c.opened > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chests, ChestButton,
    ::testing::Values(
        OpenRow{"openloot1", 1, 10, 2, 0, 4}, OpenRow{"openloot1", 0, 5, 0, 0, 5},
        OpenRow{"openloot1", 0, 6, 1, 0, 0}, OpenRow{"openloot1", 2, 100, 1, 1, 100},
        OpenRow{"openloot1", -1, 100, 0, -1, 100}, OpenRow{"openloot2", 1, 30, 2, 0, 0},
        OpenRow{"openloot2", 0, 29, 0, 0, 29}, OpenRow{"openloot2", 9, 500, 1, 8, 500},
        OpenRow{"openloot3", 9, 500, 0, 9, 500}, OpenRow{"openloot3", 10, 260, 20, 0, 0},
        OpenRow{"openloot3", 0, 260, 10, 0, 0}, OpenRow{"openloot3", 11, 1000, 10, 1, 1000},
        OpenRow{"openloot3", 0, 259, 0, 0, 259}),
    [](const auto& row) {
      const OpenRow& c = row.param;
      return caseName(std::string(c.opener) + "_stock" + std::to_string(c.stock) + "_crystals" +
                      std::to_string(c.crystals));
    });

// The pictures are cleared once for a tap, not for each opening, so the second opening leaves the
// first drop's picture up.
TEST(Chests, TwoCommonOpeningsInOneTapMayShowBothDrops) {
  WorldFixture f;
  f.get<Game>().chest_ob = 1;
  f.get<Game>().crystall = 10;
  f.force({100, 1, 1, 100, 1, 22});  // hat 1 from stock, pod 1 for crystals
  f.get<openloot1>().OnClick();
  EXPECT_TRUE(f.get<openloot1>().loothat1.shown());
  EXPECT_TRUE(f.get<openloot1>().lootpod1.shown());
  EXPECT_TRUE(f.get<openloot1>().lootperwi.shown());
}

TEST(Chests, ARefusedTapStillClearsThePicturesAndTheTenfoldTallies) {
  WorldFixture f;
  openloot1& common = f.get<openloot1>();
  openloot3& tenfold = f.get<openloot3>();
  common.loothat1.show();
  common.lootpod4.show();
  tenfold.hatche3 = 4;
  tenfold.hatche5 = 2;
  // None of the three taps can pay, as neither stock nor crystals are set. The clearing must
  // therefore come before the check for stock.
  common.OnClick();
  f.get<openloot2>().OnClick();
  tenfold.OnClick();
  EXPECT_FALSE(common.loothat1.shown());
  EXPECT_FALSE(common.lootpod4.shown());
  EXPECT_EQ(tenfold.hatche3, 0);
  EXPECT_EQ(tenfold.hatche5, 0);
  EXPECT_EQ(common.open_count, 0);
  EXPECT_FALSE(common.openloot45.shown());
}

TEST(Chests, MoneyGrowsWithTheChapter) {
  WorldFixture f;
  Game& g = f.get<Game>();
  g.glawa = 3;
  g.chest_ob = 1;
  f.force({150, 1, 1});
  f.get<openloot1>().OnClick();
  // The draw is multiplied by the chapter: 150 * 3 = 450. money_chest_ob keeps the bare draw, the
  // label shows the product.
  EXPECT_EQ(g.money, 450);
  EXPECT_EQ(f.get<openloot1>().money_chest_ob, 150);
  EXPECT_EQ(f.get<openloot1>().money_chest_ob_Text.text(), "450");

  g.money = 0;
  g.chest_elite = 1;
  f.force({1, 1});
  f.get<openloot2>().OnClick();
  // Elite money takes no draw: 1000 for each chapter, here 1000 * 3.
  EXPECT_EQ(g.money, 3000);
  EXPECT_EQ(f.get<openloot2>().money_chest_ob_Text.text(), "3000");

  g.money = 0;
  g.chest_elite = 10;
  f.get<openloot3>().OnClick();
  EXPECT_EQ(g.money, 30000);
  // The tenfold label shows the money of one chest, though ten times as much is paid.
  EXPECT_EQ(f.get<openloot3>().money_chest_ob_Text.text(), "3000");

  // A chapter past any real one saturates instead of wrapping.
  g.glawa = 2000000000;
  g.money = 5;
  g.chest_ob = 1;
  f.force({224, 1, 1});
  f.get<openloot1>().OnClick();
  EXPECT_EQ(g.money, INT32_MAX);
}

class CommonRareDraw : public ::testing::TestWithParam<int64_t> {};

TEST_P(CommonRareDraw, CommonRareDropHasNoOnceOnlyGuard) {
  const int64_t r = GetParam();
  WorldFixture f;
  const bool rare = r == 13 || r == 25 || r == 37;
  // Two chests allow two taps of one opening each: the first leaves 1 in stock, so it does not go
  // on to crystals.
  f.get<Game>().chest_ob = 2;
  f.force({100, r, 1});
  f.get<openloot1>().OnClick();
  EXPECT_EQ(f.get<openloot1>().toxic_skin, r);
  EXPECT_EQ(f.get<openloot1>().spell3count, rare ? 1 : 0);
  EXPECT_EQ(f.get<openloot1>().toxic_skin123.shown(), rare);
  // Every opening draws again and hides the picture first.
  f.force({100, r, 1});
  f.get<openloot1>().OnClick();
  EXPECT_EQ(f.get<openloot1>().toxic_skin123.shown(), rare);
  EXPECT_EQ(f.random.forcedLeft(), 0u);
}

// The hits 13, 25 and 37 are tried along with near misses around them.
INSTANTIATE_TEST_SUITE_P(Chests, CommonRareDraw, ::testing::Values(1, 12, 13, 14, 25, 37, 38, 49),
                         [](const auto& row) { return "draw" + numberName(row.param); });

TEST(Chests, EliteRareDropComesOutOnceForEachEliteButton) {
  WorldFixture f;
  Game& g = f.get<Game>();
  openloot2& elite = f.get<openloot2>();
  g.chest_elite = 3;
  f.force({1, 3});
  elite.OnClick();
  EXPECT_EQ(elite.schettoxic, 0);
  EXPECT_FALSE(elite.toxic_skin123.shown());
  // A rare draw of 4 is the hit, and 3 just missed. The hit sets schettoxic to 1, after which a
  // tap needs a loot draw alone.
  f.force({1, 4});
  elite.OnClick();
  EXPECT_EQ(elite.schettoxic, 1);
  EXPECT_EQ(elite.spell3count, 1);
  EXPECT_TRUE(elite.toxic_skin123.shown());
  // Out once: no more rare draws, and the picture stays hidden.
  f.force({1});
  elite.OnClick();
  EXPECT_EQ(f.random.forcedLeft(), 0u);
  EXPECT_FALSE(elite.toxic_skin123.shown());

  // The ten-fold chest keeps a guard of its own.
  openloot3& tenfold = f.get<openloot3>();
  g.chest_elite = 20;
  // Nine loot draws, then the rare one. The hit counts although openloot2 has already had its own.
  f.force({1, 1, 1, 1, 1, 1, 1, 1, 1, 4});
  tenfold.OnClick();
  EXPECT_EQ(tenfold.schettoxic, 1);
  EXPECT_EQ(tenfold.spell3count, 1);
  EXPECT_TRUE(tenfold.toxic_skin123.shown());
  f.force({1, 1, 1, 1, 1, 1, 1, 1, 1});
  tenfold.OnClick();
  EXPECT_EQ(f.random.forcedLeft(), 0u);
  EXPECT_FALSE(tenfold.toxic_skin123.shown());
}

// Hats 1 to 4 leave the stone at 0 and hat 5 raises it. The label adds up the counts, duplicates
// included, so three of hat 1 and one of each other hat read 3 + 4 = 7 out of 5.
TEST(Chests, InventoryWatchRaisesTheStoneAndCountsArtifacts) {
  WorldFixture f;
  openloot1& inv = f.get<openloot1>();
  inv.counthat1 = inv.counthat2 = inv.counthat3 = inv.counthat4 = 1;
  f.step();
  EXPECT_EQ(inv.torvashstone, 0);
  EXPECT_EQ(inv.countartifact.text(), "АРТЕФАКТОВ 4/5");
  inv.counthat5 = 1;
  f.step();
  EXPECT_EQ(inv.torvashstone, 1);
  EXPECT_EQ(inv.countartifact.text(), "АРТЕФАКТОВ 5/5");
  inv.counthat1 = 3;
  f.step();
  EXPECT_EQ(inv.countartifact.text(), "АРТЕФАКТОВ 7/5");
  // Spent in the forge, the stone stays.
  inv.counthat4 = 0;
  inv.counthat5 = 0;
  f.step();
  EXPECT_EQ(inv.torvashstone, 1);
  EXPECT_EQ(inv.counthatt1.text(), "x3");
}

}  // namespace
}  // namespace quir
