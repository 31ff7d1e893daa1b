// The menu shell: tabs, reward letters, the quest button, the energy-find part, exit, the
// community page and the second language panel.
#include <gtest/gtest.h>

#include "boosts/abilities.hpp"
#include "core/player.hpp"
#include "core/shell/letters.hpp"
#include "core/shell/tabs.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/story.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Presses the given tab and returns its markers in the fixed order shop, spell, sum, boss,
// profile, which is the order the expected arrays are written in.
template <class Tab>
std::array<bool, 5> markersAfterPress(WorldFixture& f) {
  Tab& t = f.get<Tab>();
  t.OnClick();
  return {t.shop_icon.shown(), t.spell_icon.shown(), t.sum_icon.shown(), t.boss_icon.shown(),
          t.profile_icon.shown()};
}

TEST(MenuTabs, EachShowsItsOwnMarkerOnly) {
  // All five tabs are pressed in one world, so every press after the first starts from what the
  // previous tab left behind.
  WorldFixture f;
  using A = std::array<bool, 5>;
  // The parentheses around the array are needed: the preprocessor does not treat braces as
  // grouping and would split the macro's arguments at the commas.
  EXPECT_EQ(markersAfterPress<abutprof>(f), (A{false, false, false, false, true}));
  EXPECT_EQ(markersAfterPress<abutshop>(f), (A{true, false, false, false, false}));
  EXPECT_EQ(markersAfterPress<abutspell>(f), (A{false, true, false, false, false}));
  EXPECT_EQ(markersAfterPress<abutsum>(f), (A{false, false, true, false, false}));
  EXPECT_EQ(markersAfterPress<abutbos>(f), (A{false, false, false, true, false}));
}

// Follows one running total through all four letters: 10 from the first, 10 from the second, 12
// from the third and 5 from the fourth, 37 in all. A repeated press must leave the total as it
// was.
TEST(Letters, EachPaysItsCrystalsOnce) {
  WorldFixture f;
  Player& g = player(f.world());
  f.get<messone>().samopismo.show();
  f.get<messone>().OnClick();
  EXPECT_EQ(g.crystall, 10);
  EXPECT_EQ(storyState(f.world()).letterOneClaimed, 1);
  EXPECT_FALSE(f.get<messone>().samopismo.shown());
  EXPECT_FALSE(f.get<messone>().wnutripisma.shown());
  f.get<messone>().OnClick();
  EXPECT_EQ(g.crystall, 10);

  f.get<messtwo>().OnClick();
  EXPECT_EQ(g.crystall, 20);
  f.get<messthree>().OnClick();  // claimed from the start
  EXPECT_EQ(g.crystall, 20);
  // Clearing the claim by hand is what lets letter three pay its 12, taking the total from 20 to
  // 32.
  storyState(f.world()).letterThreeClaimed = 0;
  f.get<messthree>().OnClick();
  EXPECT_EQ(g.crystall, 32);
  // Two presses add 5 and not 10, because the first one records the claim.
  f.get<messfo>().OnClick();
  f.get<messfo>().OnClick();
  EXPECT_EQ(g.crystall, 37);
  EXPECT_EQ(storyState(f.world()).letterFourClaimed, 1);
}

TEST(Letters, LetterOneComesOnScreenAtLevelTwoUntilClaimed) {
  WorldFixture f;
  const Obj& letter = f.get<messone>().samopismo;
  // The letter is shown or hidden during a world step, so each change of level or claim needs a
  // step before it can be checked.
  f.step();
  EXPECT_FALSE(letter.shown());
  player(f.world()).level = 2;
  f.step();
  EXPECT_TRUE(letter.shown());
  f.get<messone>().OnClick();
  f.step();
  EXPECT_FALSE(letter.shown());
}

TEST(QuestButton, ClosedInChapterOneOpenFromChapterTwo) {
  struct Case {
    int32_t glawa;
    bool notice, panel;
  };
  // Chapter 9 stands for the later chapters. Chapter 0 opens neither object, so the closed notice
  // belongs to chapter 1 and is not the answer to every value below 2.
  for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{9, false, true},
                       Case{0, false, false}}) {
    // A new world for each row, as a notice or panel opened by one chapter would still be showing
    // for the next.
    WorldFixture f;
    player(f.world()).glawa = c.glawa;
    questopen& q = f.get<questopen>();
    q.OnClick();
    EXPECT_EQ(q.dostupclosed.shown(), c.notice) << c.glawa;
    EXPECT_EQ(q.questpanel.shown(), c.panel) << c.glawa;
  }
}

TEST(EnergyFind, EachPressPicksUpOnePart) {
  WorldFixture f;
  for (int i = 0; i < 3; ++i) f.get<countenerg>().OnClick();
  EXPECT_EQ(storyState(f.world()).energyParts, 3);
}

TEST(Exit, StoresEverythingThenQuits) {
  WorldFixture f;
  player(f.world()).money = 4242;
  // Starts a timer as well, so the restart has to bring back the state of a second component and
  // not the player's money alone.
  f.get<timer4>().OnClick();
  f.get<exitbut>().ExitGame();
  EXPECT_TRUE(f.app.quitRequested);
  // The player and the timer are fetched anew after this, since references taken before a restart
  // may belong to the old world.
  f.restart();
  EXPECT_EQ(player(f.world()).money, 4242);
  EXPECT_EQ(f.get<timer4>().run, 1);
}

TEST(Community, OpensTheAddressOfTheSettings) {
  {
    WorldFixture f;
    f.get<vk>().OnClick();
    EXPECT_EQ(f.app.lastOpened, "https://vk.com/");
  }
  Settings s;
  s.communityUrl = "https://vk.com/quirendal";
  // The settings are handed over when the fixture is built, so a different address needs another
  // world.
  WorldFixture custom(s);
  custom.get<vk>().OnClick();
  EXPECT_EQ(custom.app.lastOpened, "https://vk.com/quirendal");

  s.communityUrl = "";
  WorldFixture none(s);
  none.get<vk>().OnClick();
  EXPECT_EQ(none.app.lastOpened, "");
}

TEST(SecondLanguagePanel, SelectsRussianOrEnglish) {
  WorldFixture f;
  Player& g = player(f.world());
  // Set to 0 first, so the 1 expected below must come from the press.
  g.languagescount = 0;
  f.get<englang>().OnClick();
  EXPECT_EQ(g.language, 101);
  EXPECT_EQ(g.languagescount, 1);
  EXPECT_FALSE(f.get<englang>().languagepanel.shown());
  EXPECT_FALSE(f.get<ruslang>().languagepanel.shown());  // one panel for both
  f.get<ruslang>().OnClick();
  EXPECT_EQ(g.language, 100);
}

}  // namespace
}  // namespace quir
