// The tutorial: the start button leads into it while it runs and into the battle once it is
// finished; the practice enemy dies at the fifth tap of damage 1 and pays 2 vella.
#include <gtest/gtest.h>

#include "core/player.hpp"
#include "core/shell/tutorial.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/story.hpp"
#include "shop/weapons.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// The objects that trade places with the tutorial's own. The pointers lead into the component
// passed in and are valid only as long as it lives.
std::vector<const Obj*> battleObjects(obuchenie& o) {
  return {&o.slime, &o.poleboya, &o.doubleg};
}
std::vector<const Obj*> icons(obuchenie& o) {
  return {&o.icon1, &o.icon2, &o.icon3, &o.icon4, &o.icon5, &o.icon6};
}

TEST(Tutorial, TheStartButtonLeadsIntoTheTutorialWhileItRuns) {
  WorldFixture f;
  obuchenie& o = f.get<obuchenie>();
  // Shown beforehand, so finding them hidden afterwards proves that the start button hid them.
  for (const Obj* b : battleObjects(o)) b->show();
  o.OnClick();
  for (const Obj* b : battleObjects(o)) EXPECT_FALSE(b->shown());
  EXPECT_TRUE(o.tavikiha.shown());
  EXPECT_TRUE(o.hi.shown());
  EXPECT_FALSE(o.buttonevent.shown());
  for (const Obj* i : icons(o)) EXPECT_FALSE(i->shown());
}

TEST(Tutorial, OnceFinishedTheStartButtonLeadsIntoTheBattle) {
  WorldFixture f;
  // 1 is the stored value for a finished tutorial, the same one the end button writes in
  // TheEndButtonFinishesItForGoodAndOpensTheBattle.
  storyState(f.world()).tutorialFinished = 1;
  obuchenie& o = f.get<obuchenie>();
  o.tavikiha.show();
  o.OnClick();
  for (const Obj* b : battleObjects(o)) EXPECT_TRUE(b->shown());
  for (const Obj* i : icons(o)) EXPECT_TRUE(i->shown());
  EXPECT_FALSE(o.tavikiha.shown());
  EXPECT_FALSE(o.hi.shown());
  EXPECT_FALSE(o.buttonevent.shown());
}

// The button acts on the flag's two known values only. With 7 it takes neither path, and even the
// start button itself stays on screen.
TEST(Tutorial, AStoredFlagOfNeitherValueLeavesTheStartScreenAlone) {
  WorldFixture f;
  storyState(f.world()).tutorialFinished = 7;
  obuchenie& o = f.get<obuchenie>();
  o.OnClick();
  EXPECT_TRUE(o.buttonevent.shown());
  EXPECT_FALSE(o.hi.shown());
}

TEST(Tutorial, ThePracticeEnemyPaysTwoVellaAtTheFifthTap) {
  WorldFixture f;
  f.input.touches = 3;  // any number of touches counts
  obuchclick& p = f.get<obuchclick>();
  Player& g = player(f.world());
  // Each tap of damage 1 takes one of the 5 hit points, so four taps leave 5 - 4 = 1 and no pay
  // yet.
  for (int tap = 1; tap <= 4; ++tap) {
    p.OnClick();
    f.step();
  }
  EXPECT_EQ(p.hpslime, 1);
  EXPECT_EQ(g.money, 0);
  EXPECT_TRUE(p.samslime.shown());
  // The animations play on the press itself, while the pay, the refill to 100 and the change of
  // objects are checked after the following step.
  p.OnClick();
  EXPECT_TRUE(f.played("obuchclick.nerithboi", "skin1udaranim"));
  EXPECT_TRUE(f.played("obuchclick.damageanims", "damaganim"));
  f.step();
  EXPECT_EQ(g.money, 2);
  EXPECT_EQ(p.hpslime, 100);
  EXPECT_FALSE(p.samslime.shown());
  EXPECT_FALSE(p.fakepole.shown());
  EXPECT_TRUE(p.prodolshenieob.shown());
  // From 100 the enemy drops to 99, so another tap cannot earn the 2 vella a second time.
  p.OnClick();
  f.step();
  EXPECT_EQ(g.money, 2);  // 100 hit points for any further taps
  EXPECT_EQ(p.hpslime, 99);
}

TEST(Tutorial, ThePracticeEnemyStartsAtFiveAfterEveryRestart) {
  WorldFixture f;
  // One tap brings it to 4, so reading 5 after the restart shows that the hit points are not
  // carried over by the store.
  f.get<obuchclick>().OnClick();
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<obuchclick>().hpslime, 5);
}

TEST(Tutorial, TheEndButtonFinishesItForGoodAndOpensTheBattle) {
  WorldFixture f;
  obuchenie& o = f.get<obuchenie>();
  o.OnClick();
  // The press below goes to the button's object and not straight to a handler, so the button has
  // to be on screen first.
  reveal(f, "obuch_prodolshenie");  // shown once the tutorial's slime is beaten
  // Pressing by id sets off what is wired to the button, and the checks below see its effects in
  // several components: the story flag, the first weapon's purchase state and the start screen.
  f.world().press(f.get<obuchclick>().prodolshenieob.id());
  EXPECT_EQ(storyState(f.world()).tutorialFinished, 1);
  EXPECT_EQ(f.get<buy1>().proshlapokupka, 2);
  EXPECT_FALSE(o.hi.shown());
  EXPECT_FALSE(o.tavikiha.shown());
  for (const Obj* i : icons(o)) EXPECT_TRUE(i->shown());
}

}  // namespace
}  // namespace quir
