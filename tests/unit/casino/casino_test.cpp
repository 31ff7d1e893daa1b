// The casino: the four tables, the shared stock and its refill clock, the better-odds flag, the
// clover refund, the quest-8 mark and the win streak.
#include "casino/casino.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/game.hpp"
#include "loot/forge.hpp"
#include "progress/quest1.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// A table as the tests reach it: component and draw are the names of the class and of the field
// holding its last draw, looked up as text, so they must match the code letter for letter.
struct Table {
  const char* component;
  const char* draw;
  int32_t stake;
};
constexpr Table kTables[] = {{"casinoone", "stawkaposhla", 500},
                             {"casinotwo", "stawkaposhla1", 1000},
                             {"casinothree", "stawkaposhla2", 5000},
                             {"casinofo", "stawkaposhla3", 10000}};

std::string tableName(const Table& t) { return t.component; }
std::string drawName(int64_t draw) { return "draw" + std::to_string(draw); }

// A table and the draw of its game.
class TableDraw : public ::testing::TestWithParam<std::tuple<Table, int64_t>> {};

// Draw 1 wins the stake and draw 2 loses it. Both outcomes use up one game.
TEST_P(TableDraw, EveryTableDoublesOrLosesItsStake) {
  const auto& [t, draw] = GetParam();
  WorldFixture f;
  Game& g = f.get<Game>();
  // Covers the stake at every table, the highest being 10000.
  g.money = 20000;
  // A streak already begun tells the two results apart: a win makes it 4, a loss takes it to 0.
  g.casinowincount = 3;
  f.force({draw});
  call(f, at(t.component, "OnClick"));
  const bool win = draw == 1;
  EXPECT_EQ(g.money, win ? 20000 + t.stake : 20000 - t.stake);
  EXPECT_EQ(g.casinowincount, win ? 4 : 0);
  // The stock of games is kept in casinoone whichever table is played, so it goes from 10 to 9 for
  // all four.
  EXPECT_EQ(f.get<casinoone>().playcount, 9);
  EXPECT_EQ(counter(f, at(t.component, t.draw)), draw);
  // Sounds are looked up under the table's own component, so a table playing another one's sound
  // fails here.
  const std::string own = std::string(t.component) + ".";
  EXPECT_EQ(f.played(own + "casinowin", "casinowin"), win);
  EXPECT_EQ(f.played(own + "casinolose", "casinolose"), !win);
}

INSTANTIATE_TEST_SUITE_P(Casino, TableDraw,
                         ::testing::Combine(::testing::ValuesIn(kTables), ::testing::Values(1, 2)),
                         [](const auto& row) {
                           return tableName(std::get<0>(row.param)) + "_" +
                                  drawName(std::get<1>(row.param));
                         });

class EveryTable : public ::testing::TestWithParam<Table> {};

TEST_P(EveryTable, TooLittleVellaOrNoGameLeftPlaysNothing) {
  const Table& t = GetParam();
  WorldFixture f;
  Game& g = f.get<Game>();
  // One below the stake with a full stock, then the exact stake with an empty one: each condition
  // has to refuse the game by itself.
  g.money = t.stake - 1;
  f.force({1});
  call(f, at(t.component, "OnClick"));
  EXPECT_EQ(g.money, t.stake - 1);
  EXPECT_EQ(f.get<casinoone>().playcount, 10);
  g.money = t.stake;
  f.get<casinoone>().playcount = 0;
  call(f, at(t.component, "OnClick"));
  EXPECT_EQ(g.money, t.stake);
  // The draw queued at the top is still there after both clicks, so neither refused game reached
  // the random numbers.
  EXPECT_EQ(f.random.forcedLeft(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Casino, EveryTable, ::testing::ValuesIn(kTables),
                         [](const auto& row) { return tableName(row.param); });

TEST(Casino, ExactStakeAndLastGameCanBeLostToNothing) {
  WorldFixture f;
  // Both limits at once: money equal to the stake and a single game left are still enough to play,
  // and the loss brings both to exactly 0.
  f.get<Game>().money = 500;
  f.get<casinoone>().playcount = 1;
  f.force({2});
  f.get<casinoone>().OnClick();
  EXPECT_EQ(f.get<Game>().money, 0);
  EXPECT_EQ(f.get<casinoone>().playcount, 0);
}

class BetterOddsDraw : public ::testing::TestWithParam<int64_t> {};

// With the flag set, the draw is from 1 to 3 and only 2 loses. The flag sits in casinoone but is
// used up here by a game at casinotwo, so it serves all tables, and it is cleared by wins and
// losses alike.
TEST_P(BetterOddsDraw, BetterOddsWinTwoInThreeAndAreUsedUpByTheNextGame) {
  const int64_t draw = GetParam();
  WorldFixture f;
  f.get<Game>().money = 1000;
  f.get<casinoone>().casinoad = 1;
  f.force({draw});
  f.get<casinotwo>().OnClick();
  EXPECT_EQ(f.get<Game>().money, draw == 2 ? 0 : 2000);
  EXPECT_EQ(f.get<casinoone>().casinoad, 0);
}

INSTANTIATE_TEST_SUITE_P(Casino, BetterOddsDraw, ::testing::Values(1, 2, 3),
                         [](const auto& row) { return drawName(row.param); });

TEST(Casino, WithoutBetterOddsTheDrawIsOneOrTwoOnly) {
  WorldFixture f;
  f.get<Game>().money = 1000;
  // A forced 3 lies outside the range of an ordinary game. The random source reports that as an
  // error, which is how the test sees the range.
  f.force({3});
  f.get<casinoone>().OnClick();
  std::string problem;
  EXPECT_TRUE(f.random.takeError(problem));
}

TEST(Casino, AStrangeStoredOddsFlagPlaysAtEvenOdds) {
  WorldFixture f;
  f.get<Game>().money = 500;
  // Only 1 is a flag the offer sets. Any other stored number must still give a playable game, with
  // draw 1 paying the stake and no range error.
  f.get<casinoone>().casinoad = 7;
  f.force({1});
  f.get<casinoone>().OnClick();
  EXPECT_EQ(f.get<Game>().money, 1000);
  std::string problem;
  EXPECT_FALSE(f.random.takeError(problem)) << problem;
}

TEST(Casino, AnArmedCloverRefundsHalfOfTheFirstLoss) {
  WorldFixture f;
  Game& g = f.get<Game>();
  useclever& clover = f.get<useclever>();
  g.money = 10000;
  clover.usecraft = 1;
  f.force({1});
  f.get<casinoone>().OnClick();  // a win keeps the clover armed
  EXPECT_EQ(g.money, 10500);
  EXPECT_EQ(clover.usecraft, 1);
  // The loss at casinofo takes 10000 and the clover gives 5000 back, so 10500 becomes 5500. It is
  // then spent: the next loss costs its full 500.
  f.force({2});
  f.get<casinofo>().OnClick();
  EXPECT_EQ(g.money, 5500);
  EXPECT_EQ(clover.usecraft, 0);
  f.force({2});
  f.get<casinoone>().OnClick();
  EXPECT_EQ(g.money, 5000);
}

// A table, the quest under way and the draw of the game.
class TableQuestDraw : public ::testing::TestWithParam<std::tuple<Table, int32_t, int64_t>> {};

TEST_P(TableQuestDraw, OnlyTheTopTableMarksQuestEight) {
  const auto& [t, quest, draw] = GetParam();
  WorldFixture f;
  f.get<Game>().money = 10000;
  f.get<quest1>().tek_quest = quest;
  f.force({draw});
  call(f, at(t.component, "OnClick"));
  // The mark needs the 10000 table and quest 8 together; the draw has no part in it, so a loss
  // marks the quest as well as a win.
  const bool top = std::string_view(t.component) == "casinofo";
  EXPECT_EQ(f.get<quest1>().casinoate, top && quest == 8 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casino, TableQuestDraw,
                         ::testing::Combine(::testing::ValuesIn(kTables), ::testing::Values(7, 8),
                                            ::testing::Values(1, 2)),
                         [](const auto& row) {
                           return tableName(std::get<0>(row.param)) + "_quest" +
                                  std::to_string(std::get<1>(row.param)) + "_" +
                                  drawName(std::get<2>(row.param));
                         });

TEST(Casino, WinsInARowAreCountedUntilALoss) {
  WorldFixture f;
  Game& g = f.get<Game>();
  g.money = 100000;
  // One draw for each of the four games below. The streak won at casinothree is then ended by a
  // loss at casinoone, as all tables share it.
  f.force({1, 1, 1, 1});
  for (int i = 0; i < 4; ++i) f.get<casinothree>().OnClick();
  EXPECT_EQ(g.casinowincount, 4);
  f.force({2});
  f.get<casinoone>().OnClick();
  EXPECT_EQ(g.casinowincount, 0);
  // At the largest value another win must leave the count where it is, since adding one would
  // overflow a signed integer.
  g.casinowincount = INT32_MAX;
  f.force({1});
  f.get<casinoone>().OnClick();
  EXPECT_EQ(g.casinowincount, INT32_MAX);
}

TEST(Casino, StockRefillsEveryNinetySecondsUpToTen) {
  WorldFixture f;
  casinoone& c = f.get<casinoone>();
  f.step();
  EXPECT_FLOAT_EQ(c.timeStartx, 90.0f);  // full: the clock stands still
  EXPECT_EQ(c.playcountText.text(), "10/10");

  f.get<Game>().money = 500;
  f.force({2});
  // This game takes the stock from 10 to 9, and only below 10 does the clock run.
  c.OnClick();
  f.world().step(0.5f);
  EXPECT_FLOAT_EQ(c.timeStartx, 89.5f);
  EXPECT_EQ(c.timerTextx.text(), "90");  // 89.5 rounds to the even neighbour
  f.world().step(1.0f);
  EXPECT_EQ(c.timerTextx.text(), "88");
  EXPECT_EQ(c.playcountText.text(), "9/10");
  // Exactly the time left, so the clock lands on 0: the stock gains one game and the clock goes
  // back to 90. As the stock is full again, the 5 seconds that follow take nothing off.
  f.world().step(88.5f);
  EXPECT_EQ(c.playcount, 10);
  EXPECT_FLOAT_EQ(c.timeStartx, 90.0f);
  f.world().step(5.0f);
  EXPECT_FLOAT_EQ(c.timeStartx, 90.0f);
  EXPECT_EQ(c.timerTextx.text(), "0");  // the label keeps its last text while full

  // A game at full stock restarts the clock from where it stood.
  c.timeStartx = 40.0f;
  // The earlier loss left no money, so the stake has to be given again.
  f.get<Game>().money = 500;
  f.force({2});
  c.OnClick();
  f.world().step(1.0f);
  EXPECT_FLOAT_EQ(c.timeStartx, 39.0f);
}

TEST(Casino, AnExpiredStoredClockNeverFillsPastTen) {
  WorldFixture f;
  f.store.set("OV", R"({"casinoad":0,"playcount":10})");  // no clock stored: it reads 0
  f.restart();
  // A clock at 0 counts as run out, but with the stock already at 10 the step only sets it back to
  // 90 and adds no game.
  f.step();
  EXPECT_EQ(f.get<casinoone>().playcount, 10);
  EXPECT_FLOAT_EQ(f.get<casinoone>().timeStartx, 90.0f);
}

TEST(Casino, OfferArmsBetterOddsWhenAVideoIsReady) {
  WorldFixture f;
  EXPECT_EQ(f.ads.initializedWith, "0000001");
  f.ads.ready_ = false;
  f.get<casinoad>().OnClick();
  EXPECT_EQ(f.get<casinoone>().casinoad, 0);
  EXPECT_EQ(f.ads.shows, 0);
  f.ads.ready_ = true;
  f.get<casinoad>().OnClick();
  // A second press while the odds are already armed still shows a video, but the flag stays at 1
  // instead of counting up.
  f.get<casinoad>().OnClick();
  EXPECT_EQ(f.get<casinoone>().casinoad, 1);
  EXPECT_EQ(f.ads.shows, 2);

  // Without support for videos the restart must not initialise them, and the offer arms nothing
  // even though ready_ is still true. The recorded id is cleared first so that an old one cannot
  // hide a new call.
  f.ads.supported_ = false;
  f.ads.initializedWith.clear();
  f.get<casinoone>().casinoad = 0;
  f.restart();
  EXPECT_EQ(f.ads.initializedWith, "");
  f.get<casinoad>().OnClick();
  EXPECT_EQ(f.get<casinoone>().casinoad, 0);
}

}  // namespace
}  // namespace quir
