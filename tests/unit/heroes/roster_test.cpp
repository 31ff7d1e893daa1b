// The roster's per-step update: roster labels, the hero-raised mark, the background forced by
// the level or chosen with the selectors, the chapter title, the quest-board buttons and the
// chapter switches.
#include <gtest/gtest.h>

#include "core/game.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Background n is at index n - 1; flags, titles and board buttons use the same numbering.
const char* const kBackgrounds[] = {"bgone", "bgtwo", "bgthre", "bgfo", "bgfive"};
// Only four entries, one for each of backgrounds 1 to 4, so loops over them must stop at 4.
const char* const kBoardButtons[] = {"questbuttt", "questbuttt2", "questbuttt3", "questbuttt4"};
// Numbered by the chapter that brings them up, so the first entry belongs to chapter 2.
const char* const kSwitches[] = {"perekl2", "perekl3", "perekl4", "perekl5"};

// A level and chapter as the enemy cycle leaves them: the next chapter opens at sotka.
void atLevel(WorldFixture& f, int32_t level, int32_t chapter) {
  // The three values are set together because they have to agree: chapter 2 goes with sotka 200.
  // Setting the level alone would describe a state the game does not reach by itself.
  Game& g = f.get<Game>();
  g.level = level;
  g.glawa = chapter;
  g.sotka = chapter * 100;
}

// Returns glawapofonu1 to glawapofonu5 in order, so a whole choice can be compared at once: {0, 1,
// 0, 0, 0} is background 2 alone.
std::vector<int32_t> flags(WorldFixture& f) {
  std::vector<int32_t> out;
  for (int n = 1; n <= 5; ++n)
    out.push_back(counter(f, at("molitwaone", "glawapofonu" + std::to_string(n))));
  return out;
}

// Checks the shown and the hidden objects alike, so exactly one background may be up and its board
// button with it.
void expectScenery(WorldFixture& f, int background, const std::string& title) {
  EXPECT_EQ(text(f, "molitwaone.glawaregion"), title);
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(shown(f, at("molitwaone", kBackgrounds[n - 1])), n == background)
        << kBackgrounds[n - 1];
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(shown(f, at("molitwaone", kBoardButtons[n - 1])), n == background)
        << kBoardButtons[n - 1];
}

// One step is enough to bring up the first background, its title and its board button; no switch
// may appear in chapter one.
TEST(Roster, AFreshGameShowsChapterOne) {
  WorldFixture f;
  f.step();
  expectScenery(f, 1, "ГЛАВА: 1 АСТЕНХОЛЬД");
  EXPECT_EQ(counter(f, "molitwaone.questonepoyaw"), 1);
  for (const char* s : kSwitches) EXPECT_FALSE(shown(f, at("molitwaone", s))) << s;
}

struct ChapterStartCase {
  // The level is the first of its chapter, at which the update overrides whatever background was
  // chosen.
  int32_t level, chapter;
  int background;
  const char* title;
};
const ChapterStartCase kChapterStarts[] = {{100, 2, 2, "ГЛАВА: 2 ДВОР ОМБРЕЛ"},
                                           {200, 3, 3, "ГЛАВА: 3 ДЕРЕВНЯ ДАЛВЕНН"},
                                           {300, 4, 4, "ГЛАВА: 4 КОЛОННЫ ЭРРАНА"},
                                           {400, 5, 5, "ГЛАВА: 5 ХРЕБЕТ БРАККАР"}};

class ChapterStart : public ::testing::TestWithParam<ChapterStartCase> {};

TEST_P(ChapterStart, TheFirstLevelOfEachChapterForcesItsBackground) {
  const ChapterStartCase& c = GetParam();
  WorldFixture f;
  // Lets the first background come up before the chapter changes, so the forced change also has to
  // take it down.
  f.step();
  atLevel(f, c.level, c.chapter);
  f.step();
  // All zeros but one: for level 300 the want is {0, 0, 0, 1, 0}, which requires the other flags
  // to be cleared.
  std::vector<int32_t> want(5, 0);
  want[static_cast<size_t>(c.background - 1)] = 1;
  EXPECT_EQ(flags(f), want);
  expectScenery(f, c.background, c.title);
  // Switches add up as chapters open: chapter 3 shows perekl2 and perekl3 and keeps the other two
  // hidden.
  for (int n = 2; n <= 5; ++n)
    EXPECT_EQ(shown(f, at("molitwaone", kSwitches[n - 2])), n <= c.chapter) << kSwitches[n - 2];
}

INSTANTIATE_TEST_SUITE_P(Roster, ChapterStart, ::testing::ValuesIn(kChapterStarts),
                         [](const auto& row) { return "level" + std::to_string(row.param.level); });

TEST(Roster, ASelectorIsUndoneAtLevelOneHundredAndKeptFromOneHundredAndOne) {
  WorldFixture f;
  atLevel(f, 100, 2);
  f.step();
  // The selector changes the flags at once; it is the step after it that forces the chapter's
  // background again.
  call(f, "asmenaone.OnClick");
  EXPECT_EQ(flags(f), (std::vector<int32_t>{1, 0, 0, 0, 0}));
  f.step();
  EXPECT_EQ(flags(f), (std::vector<int32_t>{0, 1, 0, 0, 0}));
  expectScenery(f, 2, "ГЛАВА: 2 ДВОР ОМБРЕЛ");

  f.get<Game>().level = 101;
  call(f, "asmenaone.OnClick");
  // Several steps, because the choice has to last and not merely survive the first update.
  f.step(3);
  EXPECT_EQ(flags(f), (std::vector<int32_t>{1, 0, 0, 0, 0}));
  // The number in the title comes from the chapter and the name from the background, so they can
  // differ after a selection.
  expectScenery(f, 1, "ГЛАВА: 2 АСТЕНХОЛЬД");
}

TEST(Roster, BelowLevelOneHundredTheFirstBackgroundComesBack) {
  WorldFixture f;
  f.get<Game>().level = 99;
  // The selector leaves flag 3 alone set. The step then sets flag 1 again without clearing 3, and
  // of the two the higher one is shown.
  call(f, "asmenathree.OnClick");
  f.step();
  EXPECT_EQ(flags(f), (std::vector<int32_t>{1, 0, 1, 0, 0})) << "only flag 1 is forced";
  expectScenery(f, 3, "ГЛАВА: 1 ДЕРЕВНЯ ДАЛВЕНН");
}

struct SelectorCase {
  const char* selector;
  int background;
  const char* title;
};
// The number is 3 in every title because the test stays in chapter 3; only the region name follows
// the selector.
const SelectorCase kSelectors[] = {{"asmenaone", 1, "ГЛАВА: 3 АСТЕНХОЛЬД"},
                                   {"asmenatwo", 2, "ГЛАВА: 3 ДВОР ОМБРЕЛ"},
                                   {"asmenathree", 3, "ГЛАВА: 3 ДЕРЕВНЯ ДАЛВЕНН"},
                                   {"asmenafo", 4, "ГЛАВА: 3 КОЛОННЫ ЭРРАНА"},
                                   {"asmenafive", 5, "ГЛАВА: 3 ХРЕБЕТ БРАККАР"}};

class BackgroundSelector : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(BackgroundSelector, EachSelectorChoosesItsBackgroundWithinTheChapter) {
  const SelectorCase& c = GetParam();
  WorldFixture f;
  // Level 250 is not the first of a chapter, so the step does not force a background over the
  // selector's.
  atLevel(f, 250, 3);
  f.step();
  call(f, at(c.selector, "OnClick"));
  f.step();
  std::vector<int32_t> want(5, 0);
  want[static_cast<size_t>(c.background - 1)] = 1;
  EXPECT_EQ(flags(f), want);
  expectScenery(f, c.background, c.title);  // background 5 has no quest-board button
}

INSTANTIATE_TEST_SUITE_P(Roster, BackgroundSelector, ::testing::ValuesIn(kSelectors),
                         [](const auto& row) { return caseName(row.param.selector); });

// Flags set together by a save: the highest one is the one left on screen.
TEST(Roster, WithSeveralBackgroundFlagsTheHighestIsShown) {
  WorldFixture f;
  atLevel(f, 150, 2);
  // Neither flag matches a forced one at level 150, so both stay set and the title, background and
  // board button all have to agree on 4.
  counter(f, "molitwaone.glawapofonu2") = 1;
  counter(f, "molitwaone.glawapofonu4") = 1;
  f.step();
  EXPECT_EQ(text(f, "molitwaone.glawaregion"), "ГЛАВА: 2 КОЛОННЫ ЭРРАНА");
  EXPECT_TRUE(shown(f, "molitwaone.bgfo"));
  EXPECT_FALSE(shown(f, "molitwaone.bgtwo"));
  EXPECT_TRUE(shown(f, "molitwaone.questbuttt4"));
  EXPECT_FALSE(shown(f, "molitwaone.questbuttt2"));
}

TEST(Roster, RosterLabelsShowEverySoulCount) {
  // Pairs each label with the counter it prints; the names differ slightly, so neither can be
  // derived from the other.
  const std::pair<const char*, const char*> labels[] = {
      {"countneri", "countnerith"},     {"countseffarr", "countseffa"},
      {"countilvanea", "countilvane"},  {"counwendral", "countwendral"},
      {"countvardunn", "countvardun"},  {"countpimsye", "countpimsy"},
      {"counthalvrai", "counthalvra"},  {"countcorvelo", "countcorvel"},
      {"counttindrar", "counttindra"},  {"countorlithu", "countorlith"},
      {"countbressau", "countbressa"},  {"eggpastext", "eggpas"}};
  WorldFixture f;
  // Each counter gets a value of its own, 3 to 14, so a label that prints another hero's count is
  // caught. The second loop restarts at 3 and relies on the same order.
  int32_t v = 3;
  for (const auto& [label, souls] : labels) counter(f, at("molitwaone", souls)) = v++;
  // Negative on purpose: the label prints the number as it is and does not stop at 0.
  f.get<Game>().crystall = -12;
  f.step();
  v = 3;
  for (const auto& [label, counter] : labels)
    EXPECT_EQ(text(f, at("molitwaone", label)), std::to_string(v++)) << label;
  EXPECT_EQ(text(f, "molitwaone.cryscountt"), "-12");
}

// Ten heroes; Bressa is left out because her level does not count towards the mark.
const char* const kRaising[] = {"lvlnerith", "lvlseffa",  "lvlilvane", "lvlwendral", "lvlvardun",
                                "lvlpimsy",  "lvlhalvra", "lvlcorvel", "lvltindra",  "lvlorlith"};

TEST(Roster, NoHeroBelowLevelTenNorBressaRaisesTheMark) {
  WorldFixture f;
  // One below the bound for all ten together, with Bressa far above it, so neither the sum of
  // levels nor her level may raise the mark.
  for (const char* l : kRaising) counter(f, at("molitwaone", l)) = 9;
  counter(f, "molitwaone.lvlbressa") = 60;
  f.step();
  EXPECT_EQ(counter(f, "molitwaone.powup"), 0);
}

// A hero's level counter, for every hero but Bressa.
class RaisingHero : public ::testing::TestWithParam<const char*> {};

// Each hero alone is enough at level 10, while the others stay at their starting level.
TEST_P(RaisingHero, AnyHeroButBressaAtLevelTenRaisesTheMarkForGood) {
  const char* const l = GetParam();
  WorldFixture f;
  counter(f, at("molitwaone", l)) = 10;
  f.step();
  EXPECT_EQ(counter(f, "molitwaone.powup"), 1);
  // Falling back below 10 must not take the mark away: the update sets it and never clears it.
  counter(f, at("molitwaone", l)) = 1;
  f.step();
  EXPECT_EQ(counter(f, "molitwaone.powup"), 1);
}

INSTANTIATE_TEST_SUITE_P(Roster, RaisingHero, ::testing::ValuesIn(kRaising),
                         [](const auto& row) { return caseName(row.param); });

TEST(Roster, ARestartClearsOnlyTheUnsavedCounters) {
  WorldFixture f;
  counter(f, "molitwaone.randommol") = 55;
  counter(f, "molitwaone.spastavik") = 1;
  counter(f, "molitwaone.nashelenerg") = 5;
  counter(f, "molitwaone.questseychas") = 12;
  counter(f, "molitwaone.skorrathhp") = 77;
  // The pause comes first, so the counters that are kept have been stored by the time the restart
  // rebuilds the world.
  f.pause();
  f.restart();
  // These three come back at 0, while the story step and skorrathhp keep the values given above.
  EXPECT_EQ(counter(f, "molitwaone.randommol"), 0);
  EXPECT_EQ(counter(f, "molitwaone.spastavik"), 0);
  EXPECT_EQ(counter(f, "molitwaone.nashelenerg"), 0);
  EXPECT_EQ(counter(f, "molitwaone.questseychas"), 12);
  EXPECT_EQ(counter(f, "molitwaone.skorrathhp"), 77);
}

TEST(Roster, ANewRosterHasItsStartValues) {
  WorldFixture f;
  // Read before any step, which is why glawapofonu1 is still 0: the update sets it in the first
  // step of a fresh game.
  const std::pair<const char*, int32_t> starts[] = {
      {"usemessagethree", 1}, {"glawause1", 1}, {"questseychas", 1},
      {"skorrathhp", 100000000}, {"lvlnerith", 1}, {"lvlbressa", 1},
      {"lvltindra", 1}, {"eggpas", 0}, {"almas", 0}, {"glawapofonu1", 0}};
  for (const auto& [name, value] : starts)
    EXPECT_EQ(counter(f, at("molitwaone", name)), value) << name;
}

}  // namespace
}  // namespace quir
