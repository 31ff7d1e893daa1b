// The story claims: each step's goal at its edge, the pay, the panels it hands over, and the
// riddle of step 25 compared byte for byte.
#include <gtest/gtest.h>

#include "core/game.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/story_claims.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Names one member of the game by component and member, with the value to write there. The test
// joins the two names into a path and sets the counter through it, so a row can reach a member of
// a component whose header is not included here.
struct Edge {
  const char* component;
  const char* member;
  int32_t value;
};

// Within a row, notMet and met name the same member, so the second write replaces the first and
// the claim turns on that one value alone.
struct ClaimCase {
  int32_t step, crystals, vella;
  Edge notMet, met;
  // A null component means there is no second goal, and the test then writes nothing for it.
  Edge also = {nullptr, nullptr, 0};  // a second goal, met in both tries
};

// The two values of a row lie right on either side of the goal: step 2 refuses at 449 money and
// pays at 450. Not every goal counts upwards: steps 15 and 16 are refused at 2 and paid at 1. Step
// 17 has two goals and so two rows, each failing one goal while the other is already met. Step 25
// has no row because it is claimed by typing an answer, which RiddleAnswerIsComparedExactly
// covers.
const ClaimCase kClaims[] = {
    {1, 5, 0, {"molitwaone", "questonepoyawkills", 29}, {"molitwaone", "questonepoyawkills", 30}},
    {2, 3, 75, {"Game", "money", 449}, {"Game", "money", 450}},
    {3, 5, 200, {"Game", "level", 19}, {"Game", "level", 20}},
    {4, 10, 300, {"molitwaone", "cubdead", 0}, {"molitwaone", "cubdead", 1}},
    {5, 4, 250, {"molitwaone", "spastavik", 0}, {"molitwaone", "spastavik", 1}},
    {6, 4, 550, {"Game", "damage", 299}, {"Game", "damage", 300}},
    {7, 20, 1000, {"Game", "level", 94}, {"Game", "level", 95}},
    {8, 3, 0, {"molitwaone", "spasprawa", 0}, {"molitwaone", "spasprawa", 1}},
    {9, 3, 900, {"molitwaone", "cubdead2", 0}, {"molitwaone", "cubdead2", 1}},
    {10, 2, 400, {"Game", "money", -1}, {"Game", "money", 0}},
    {11, 5, 500, {"spellbuy1", "levelsuperudar", 14}, {"spellbuy1", "levelsuperudar", 15}},
    {12, 5, 3000, {"buy9", "levelitem9", 0}, {"buy9", "levelitem9", 1}},
    {13, 6, 3000, {"sprite2buy", "skin2active", 0}, {"sprite2buy", "skin2active", 1}},
    {14, 20, 8000, {"Game", "level", 193}, {"Game", "level", 194}},
    {15, 5, 0, {"molitwaone", "spasenerg", 2}, {"molitwaone", "spasenerg", 1}},
    {16, 4, 4500, {"molitwaone", "cubdead3", 2}, {"molitwaone", "cubdead3", 1}},
    {17, 7, 3000, {"molitwaone", "mobkilss17", 39}, {"molitwaone", "mobkilss17", 40},
     {"buy10", "levelitem10", 1}},
    {17, 7, 3000, {"buy10", "levelitem10", 0}, {"buy10", "levelitem10", 1},
     {"molitwaone", "mobkilss17", 40}},
    {18, 3, 2222, {"molitwaone", "sdelanamolitwa", 0}, {"molitwaone", "sdelanamolitwa", 1}},
    {19, 8, 4000, {"molitwaone", "powup", 0}, {"molitwaone", "powup", 1}},
    {20, 10, 3000, {"Game", "damage", 3332}, {"Game", "damage", 3333}},
    {21, 20, 8000, {"Game", "level", 294}, {"Game", "level", 295}},
    {22, 7, 0, {"molitwaone", "gotowoenerg", 0}, {"molitwaone", "gotowoenerg", 1}},
    {23, 8, 10000, {"molitwaone", "mobkilss23", 40}, {"molitwaone", "mobkilss23", 41}},
    {24, 10, 15000, {"molitwaone", "cubdead4", 1}, {"molitwaone", "cubdead4", 2}},
    {26, 8, 0, {"Game", "level", 359}, {"Game", "level", 360}},
    {27, 25, 11111, {"molitwaone", "skorrathdead", 0}, {"molitwaone", "skorrathdead", 1}},
};

// Each step's claim component with its own panel and the next step's panel, as the game names
// them.
struct StepNames {
  const char* component;
  const char* ownPanel;
  const char* nextPanel;
};
// Indexed by step - 1, so the rows must stay in step order with none left out. The panel that one
// step opens can go by another name in the next step's component: step 4 hands over "questpuati"
// and step 5 calls its own "questpyati". The test therefore compares object ids and not names.
const StepNames kStepNames[27] = {
    {"aquestone", "questperwi", "questwtoroi"},  // 1
    {"aquesttwo", "questwtoroi", "questtreti"},  // 2
    {"aquestthree", "questtreti", "questchetwerti"},  // 3
    {"aquestfo", "questchetwerti", "questpuati"},  // 4
    {"aquestfive", "questpyati", "questsestoi"},  // 5
    {"aquestsix", "questsix", "questseven"},  // 6
    {"aquestseven", "questseven", "questate"},  // 7
    {"aquestate", "questate", "questnine"},  // 8
    {"aquestnine", "questnine", "questten"},  // 9
    {"aquestten", "questten", "quest11"},  // 10
    {"aquest11", "quest11", "quest12"},  // 11
    {"aquest12", "quest12", "quest13"},  // 12
    {"aquest13", "quest13", "quest14"},  // 13
    {"aquest14", "quest14", "quest15"},  // 14
    {"aquest15", "quest15", "quest16"},  // 15
    {"aquest16", "quest16", "quest17"},  // 16
    {"aquest17", "quest17", "quest18"},  // 17
    {"aquest18", "quest18", "quest19"},  // 18
    {"aquest19", "quest19", "quest20"},  // 19
    {"aquest20", "quest20", "quest21"},  // 20
    {"aquest21", "quest21", "quest22"},  // 21
    {"aquest22", "quest22", "quest23"},  // 22
    {"aquest23", "quest23", "quest24"},  // 23
    {"aquest24", "quest24", "quest25"},  // 24
    {"aquest25", "quest25", "quest26"},  // 25
    {"aquest26", "quest26", "quest27"},  // 26
    {"aquest27", "quest27", "quest28"},  // 27
};

// A step's goal checked once against the story being elsewhere, once below it, once met.
class StoryStep : public ::testing::TestWithParam<ClaimCase> {};

// Runs one row through four presses in a single world: goal met but story elsewhere, goal not met,
// goal met, and once more after the claim. The order matters, because the third press is the only
// one that may pay and the crystals are compared as totals from zero.
TEST_P(StoryStep, EachStepPaysOnlyAtItsStepWithItsGoalMet) {
  const ClaimCase& c = GetParam();
  const StepNames& row = kStepNames[c.step - 1];
  WorldFixture f;
  Game& g = f.get<Game>();
  molitwaone& m = f.get<molitwaone>();
  if (c.also.component) counter(f, at(c.also.component, c.also.member)) = c.also.value;
  const Obj& own = object(f, at(row.component, row.ownPanel));
  const Obj& next = object(f, at(row.component, row.nextPanel));
  // Step 27 has no row after it, so reading kStepNames[27] would run past the end. For the other
  // steps, index c.step is the row of step c.step + 1, since the table counts from 0.
  if (c.step < 27) {
    const StepNames& following = kStepNames[c.step];
    EXPECT_EQ(next.id(), object(f, at(following.component, following.ownPanel)).id())
        << "the panel shown next is the next step's own";
  }
  // Both panels are put in the state opposite to the one a claim leaves, so the checks after the
  // paying press can only pass if the claim itself switched them.
  own.show();
  next.hide();

  // With the goal already met, only the story's step can hold the claim back. Both neighbours are
  // tried, so a claim that merely asked for "at least this step" would be caught at c.step + 1.
  counter(f, at(c.met.component, c.met.member)) = c.met.value;
  for (const int32_t elsewhere : {c.step - 1, c.step + 1}) {
    m.questseychas = elsewhere;
    call(f, at(row.component, "OnClick"));
    EXPECT_EQ(m.questseychas, elsewhere);
  }
  m.questseychas = c.step;
  counter(f, at(c.notMet.component, c.notMet.member)) = c.notMet.value;
  // Read after the goal is written, because in steps 2 and 10 the goal is the money itself: for
  // step 2 this is 449, not the starting amount.
  const int32_t money = g.money;
  call(f, at(row.component, "OnClick"));
  EXPECT_EQ(m.questseychas, c.step);
  EXPECT_EQ(g.crystall, 0);
  EXPECT_EQ(g.money, money);
  EXPECT_TRUE(own.shown());

  counter(f, at(c.met.component, c.met.member)) = c.met.value;
  // Taken again, since the line above may have just changed the money. Step 2 goes from 450 to 450
  // + 75 = 525; had the claim spent its goal, only 75 would be left.
  const int32_t moneyMet = g.money;
  call(f, at(row.component, "OnClick"));
  EXPECT_EQ(m.questseychas, c.step + 1);
  EXPECT_EQ(g.crystall, c.crystals);
  EXPECT_EQ(g.money, moneyMet + c.vella) << "a goal of vella only looks at it";
  EXPECT_FALSE(own.shown());
  EXPECT_TRUE(next.shown());

  call(f, at(row.component, "OnClick"));  // the story has moved on: a second press pays nothing
  EXPECT_EQ(g.crystall, c.crystals);
}

// The member name is part of the test name because gtest needs each name in a suite to be
// different, and the step number alone would give the two rows of step 17 the same one.
INSTANTIATE_TEST_SUITE_P(StoryClaims, StoryStep, ::testing::ValuesIn(kClaims), [](const auto& row) {
  return caseName("step" + numberName(row.param.step) + " " + row.param.notMet.member);
});

// Covers the two ways a panel of another step is kept out of play: its button does nothing, and
// the next world step hides it.
TEST(StoryClaims, StepPanelIsHiddenWhileTheStoryIsElsewhere) {
  WorldFixture f;
  f.get<molitwaone>().questseychas = 3;
  const Obj& seven = object(f, "aquestseven.questseven");
  const Obj& three = object(f, "aquestthree.questtreti");
  seven.show();
  three.show();
  // Well over the 95 that step 7 asks for, so the refused press can only be due to the story
  // standing at step 3.
  f.get<Game>().level = 500;
  call(f, "aquestseven.OnClick");
  EXPECT_EQ(f.get<molitwaone>().questseychas, 3);
  EXPECT_EQ(f.get<Game>().crystall, 0);
  // Hiding is the work of the world step and not of the press. The panel of step 3 stays up
  // because it belongs to the current step.
  f.step();
  EXPECT_FALSE(seven.shown());
  EXPECT_TRUE(three.shown()) << "the watch never shows a panel";
}

TEST(StoryClaims, TheLastClaimOpensTheEndAndNothingMovesPastIt) {
  WorldFixture f;
  molitwaone& m = f.get<molitwaone>();
  m.questseychas = 27;
  m.skorrathdead = 1;
  call(f, "aquest27.OnClick");
  EXPECT_EQ(m.questseychas, 28);
  EXPECT_TRUE(object(f, "aquest27.quest28").shown());
  // Presses every claim button again with the story at 28. Step 25 is left out of the loop and
  // given its right answer through LockInput instead, as it takes text and not a press.
  for (const StepNames& s : kStepNames)
    if (std::string_view(s.component) != "aquest25") call(f, at(s.component, "OnClick"));
  call(f, "aquest25.LockInput", "42");
  EXPECT_EQ(m.questseychas, 28);
}

// Drives the riddle through its input field, first with near misses at the right step, then with
// the right answer at the wrong step, then with both right.
TEST(StoryClaims, RiddleAnswerIsComparedExactly) {
  const std::string longText(100000, '4');
  // Near misses that a trimming, number-parsing or Unicode-folding comparison would accept:
  // spaces, a leading zero, a newline, full-width and Arabic-Indic digits, a zero-width space. The
  // entry with the zero byte is built with an explicit length of 3; from a plain C string it would
  // end at that byte and become the right answer.
  const std::string_view wrong[] = {
      "42 ", " 42", "", "4", "420", "042", "42\n", "４２", "٤٢", "42\xE2\x80\x8B",
      std::string_view("42\0", 3), "\xFF\xFE", longText,
  };
  WorldFixture f;
  molitwaone& m = f.get<molitwaone>();
  aquest25& a = f.get<aquest25>();
  m.questseychas = 25;
  const int32_t field = a.mainInputField.id();
  for (const std::string_view text : wrong) {
    f.world().edit(field, text);
    EXPECT_EQ(m.questseychas, 25) << text;
    EXPECT_EQ(f.get<Game>().crystall, 0);
    EXPECT_EQ(a.mainInputField.text(), text) << "the field keeps what was typed";
  }
  // The right text one step early must neither pay nor move the story on.
  m.questseychas = 24;
  f.world().edit(field, "42");
  EXPECT_EQ(m.questseychas, 24);
  EXPECT_EQ(f.get<Game>().crystall, 0);

  // The same text entered again, now at its own step, so the refused try before it must not have
  // used the riddle up.
  m.questseychas = 25;
  f.world().edit(field, "42");
  EXPECT_EQ(m.questseychas, 26);
  EXPECT_EQ(f.get<Game>().crystall, 10);
  // This step pays 10 crystals and no vella, so the money is still at zero.
  EXPECT_EQ(f.get<Game>().money, 0);
  EXPECT_FALSE(a.quest25.shown());
  EXPECT_TRUE(a.quest26.shown());
}

}  // namespace
}  // namespace quir
