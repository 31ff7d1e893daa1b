// The story display: the four boards with their shared steps, the 23 progress labels, the
// energy find, the step-one kill mark and letter five.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "core/game.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Panels count from 1, so panel("cquest", 8) gives "cquest8".
std::string panel(const char* board, int i) { return board + std::to_string(i); }
// The order matters: BoardStepCase::board is indexed by it, and the dquest8 exception below relies
// on dquest being index 3.
const char* const kBoards[] = {"quest", "bquest", "cquest", "dquest"};

// Every panel of every board, shown (true) or hidden.
std::vector<bool> panels(WorldFixture& f) {
  std::vector<bool> out;
  for (const char* b : kBoards)
    for (int i = 1; i <= 8; ++i) out.push_back(shown(f, at("molitwaone", panel(b, i))));
  return out;
}

// Board b, counted from 0, shows panel step - 7 * b while that lies between 1 and 8, so
// neighbouring boards overlap by one step: at step 8 the first shows 8 - 0 = 8 and the second 8 -
// 7 = 1. The last board ends at panel 7 with step 28; step 29 would give 8 but touches nothing.
struct BoardStepCase {
  int32_t step;
  // For each board, the panel shown (1 to 8), or 0: the board is not touched.
  int board[4];
};
const BoardStepCase kBoardSteps[] = {
    {1, {1, 0, 0, 0}},
    {7, {7, 0, 0, 0}},
    {8, {8, 1, 0, 0}},
    {9, {0, 2, 0, 0}},
    {12, {0, 5, 0, 0}},
    {15, {0, 8, 1, 0}},
    {16, {0, 0, 2, 0}},
    {22, {0, 0, 8, 1}},
    {23, {0, 0, 0, 2}},
    {28, {0, 0, 0, 7}},
    {0, {0, 0, 0, 0}},
    {29, {0, 0, 0, 0}},
    {-4, {0, 0, 0, 0}},
    {std::numeric_limits<int32_t>::max(), {0, 0, 0, 0}},
    {std::numeric_limits<int32_t>::min(), {0, 0, 0, 0}},
};

// A step, and whether every panel is shown before it.
class BoardStep : public ::testing::TestWithParam<std::tuple<BoardStepCase, bool>> {};

// Both starting states are needed: from all hidden a step can be seen to show its panel, and from
// all shown it can be seen to hide the rest of that board.
TEST_P(BoardStep, EachStepShowsItsPanelAndLeavesOtherBoardsAlone) {
  const auto& [c, startShown] = GetParam();
  WorldFixture f;
  for (const char* b : kBoards)
    for (int i = 1; i <= 8; ++i) object(f, at("molitwaone", panel(b, i))).setActive(startShown);
  counter(f, "molitwaone.questseychas") = c.step;
  f.step();
  for (int b = 0; b < 4; ++b)
    for (int i = 1; i <= 8; ++i) {
      const bool touched = c.board[b] != 0 && !(b == 3 && i == 8);  // dquest8 never is
      // At step 8 with all shown, quest8 and bquest1 stay shown, the other panels of those two
      // boards are hidden, and the cquest and dquest panels stay shown.
      const bool want = touched ? i == c.board[b] : startShown;
      EXPECT_EQ(shown(f, at("molitwaone", panel(kBoards[b], i))), want) << panel(kBoards[b], i);
    }
}

// GoogleTest takes only letters, digits and underscores in a case name, so the minus of step -4
// cannot go in as it stands.
INSTANTIATE_TEST_SUITE_P(StoryBoards, BoardStep,
                         ::testing::Combine(::testing::ValuesIn(kBoardSteps), ::testing::Bool()),
                         [](const auto& row) {
                           return "step" + numberName(std::get<0>(row.param).step) +
                                  (std::get<1>(row.param) ? "_all_shown" : "_all_hidden");
                         });

TEST(StoryBoards, AFinishedBoardKeepsItsLastPanel) {
  WorldFixture f;
  // Each value gets its own f.step(), because the display acts on the current value alone: a jump
  // straight to 28 would leave the first three boards untouched.
  for (int32_t s = 1; s <= 28; ++s) {
    counter(f, "molitwaone.questseychas") = s;
    f.step();
  }
  const auto now = panels(f);
  EXPECT_TRUE(shown(f, "molitwaone.quest8"));
  EXPECT_TRUE(shown(f, "molitwaone.bquest8"));
  EXPECT_TRUE(shown(f, "molitwaone.cquest8"));
  EXPECT_TRUE(shown(f, "molitwaone.dquest7"));
  EXPECT_EQ(std::count(now.begin(), now.end(), true), 4);
}

TEST(StoryLabels, EveryLabelShowsItsCounterWhateverTheStep) {
  WorldFixture f;
  Game& g = f.get<Game>();
  g.money = 1234567;
  g.level = 412;
  g.damage = 77;
  // The values set here and below all differ, so a label that reads the wrong counter shows a
  // wrong number.
  const std::pair<const char*, int32_t> own[] = {
      {"questonepoyawkills", 31}, {"cubdead", 2},     {"spastavik", 3},  {"spasprawa", 4},
      {"cubdead2", 5},            {"spasenerg", 6},   {"cubdead3", 1},   {"mobkilss17", 40},
      {"sdelanamolitwa", 7},      {"powup", 8},       {"mobkilss23", 9}, {"cubdead4", 10}};
  for (const auto& [name, v] : own) counter(f, at("molitwaone", name)) = v;
  counter(f, "spellbuy1.levelsuperudar") = 15;
  counter(f, "buy9.levelitem9") = 11;
  counter(f, "buy10.levelitem10") = 12;
  counter(f, "sprite2buy.skin2active") = 13;
  counter(f, "molitwaone.questseychas") = 3;
  f.step();
  // Counts are not capped at their goal: 31 kills read 31/30. Texts are compared whole, down to
  // the two spaces in quest15text.
  const std::pair<const char*, const char*> labels[] = {
      {"questonekills", "УБИТО 31/30"},      {"vellatwoquest", "ВАША ВЕЛЛА: 1234567/450"},
      {"questthreelvl", "ВАШ УРОВЕНЬ: 412/20"}, {"questfotext", "УБИТО 2/1"},
      {"questfivetext", "СПАСЕНО 3/1"},      {"questsix", "ВАШ УРОН 77/300"},
      {"questseven", "УРОВЕНЬ 412/95"},      {"questnine", "ПРАВА 4/1"},
      {"questnineee", "УБИТО 5/1"},          {"quest11text", "УРОВЕНЬ 15/15"},
      {"quest12text", "КУПЛЕНО 11/1"},       {"quest13text", "КУПЛЕНО 13/1"},
      {"quest14text", "МОНСТР 6/1"},         {"quest15text", "УБИТО  1/1"},
      {"quest16text", "КУПЛЕНО 12/1"},       {"quest162text", "УБИТО 40/40"},
      {"quest17text", "КУПЛЕНО 7/1"},        {"quest18text", "ПОВЫШЕНО 8/1"},
      {"quest19text", "УРОН 77/3333"},       {"quest20text", "УРОВЕНЬ 412/295"},
      {"quest23text", "УБИТО 9/41"},         {"quest24text", "УБИТО 10/2"},
      {"quest26text", "УРОВЕНЬ 412/360"}};
  for (const auto& [label, want] : labels)
    EXPECT_EQ(text(f, at("molitwaone", label)), want) << label;
}

struct EnergyPartsCase {
  int32_t parts;
  bool part1, part2, part3;
  int32_t done;
};
// Starting from part 1 shown and parts 2 and 3 hidden, as the scene has them.
const EnergyPartsCase kEnergyParts[] = {{0, true, false, false, 0}, {2, true, false, false, 0},
                                        {3, false, true, false, 0}, {4, true, false, false, 0},
                                        {5, true, false, false, 0}, {6, true, false, true, 0},
                                        {9, true, false, false, 1}, {10, true, false, false, 0}};

class EnergyParts : public ::testing::TestWithParam<EnergyPartsCase> {};

// A fresh world for each case shows what one exact value does without those before it. With 6 set
// at once part 3 appears but part 1 stays shown, because 3 is the value that hides part 1.
TEST_P(EnergyParts, OnlyThreeSixAndNinePartsAct) {
  const EnergyPartsCase& c = GetParam();
  WorldFixture f;
  counter(f, "molitwaone.nashelenerg") = c.parts;
  f.step();
  EXPECT_EQ(shown(f, "molitwaone.nahodpart1"), c.part1);
  EXPECT_EQ(shown(f, "molitwaone.nahodpart2"), c.part2);
  EXPECT_EQ(shown(f, "molitwaone.nahodpart3"), c.part3);
  EXPECT_EQ(counter(f, "molitwaone.gotowoenerg"), c.done);
}

INSTANTIATE_TEST_SUITE_P(StoryEnergyFind, EnergyParts, ::testing::ValuesIn(kEnergyParts),
                         [](const auto& row) { return "parts" + numberName(row.param.parts); });

TEST(StoryEnergyFind, PartsPickedUpOneByOneCompleteTheFindForGood) {
  WorldFixture f;
  // Counting up through every value gives part 1 for 1 and 2, part 2 for 3 to 5, part 3 for 6 to
  // 8, and no picture at 9.
  for (int i = 1; i <= 9; ++i) {
    counter(f, "molitwaone.nashelenerg") = i;
    f.step();
    EXPECT_EQ(shown(f, "molitwaone.nahodpart1"), i < 3) << i;
    EXPECT_EQ(shown(f, "molitwaone.nahodpart2"), i >= 3 && i < 6) << i;
    EXPECT_EQ(shown(f, "molitwaone.nahodpart3"), i >= 6 && i < 9) << i;
  }
  EXPECT_EQ(counter(f, "molitwaone.gotowoenerg"), 1);
  // After the restart gotowoenerg is still 1 while nashelenerg reads 0, so a finished find has to
  // be recognised by the first, not by the part count.
  f.pause();
  f.restart();
  f.step();
  EXPECT_EQ(counter(f, "molitwaone.gotowoenerg"), 1);
  EXPECT_EQ(counter(f, "molitwaone.nashelenerg"), 0);
}

class StepOneKills : public ::testing::TestWithParam<int32_t> {};

TEST_P(StepOneKills, ThirtyKillsEndTheCount) {
  const int32_t kills = GetParam();
  WorldFixture f;
  counter(f, "molitwaone.questonepoyawkills") = kills;
  f.step();
  // The match is exact: 31 leaves the mark at 1 just as 29 does.
  EXPECT_EQ(counter(f, "molitwaone.questonepoyaw"), kills == 30 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(StoryStepOne, StepOneKills, ::testing::Values(29, 30, 31),
                         [](const auto& row) { return "kills" + numberName(row.param); });

TEST(StoryLetterFive, ShownFromLevelFiftyUntilLetterTwoIsRead) {
  WorldFixture f;
  f.get<Game>().level = 49;
  f.step();
  EXPECT_FALSE(shown(f, "molitwaone.pismofive"));
  f.get<Game>().level = 50;
  f.step();
  EXPECT_TRUE(shown(f, "molitwaone.pismofive"));
  counter(f, "molitwaone.usemessagetwo") = 1;
  f.step();
  EXPECT_FALSE(shown(f, "molitwaone.pismofive"));
  counter(f, "molitwaone.usemessagetwo") = -1;  // a damaged save: neither shows nor hides
  // The step before hid the letter, so it is shown by hand here; a step that hid it at -1 would
  // fail the last check.
  object(f, "molitwaone.pismofive").show();
  f.step();
  EXPECT_TRUE(shown(f, "molitwaone.pismofive"));
}

}  // namespace
}  // namespace quir
