// Hats and pods: wearing an owned item, taking it off, and what the display makes of one or
// several wear flags.
#include <gtest/gtest.h>

#include "core/game.hpp"
#include "equipment/hats.hpp"
#include "equipment/pods.hpp"
#include "loot/chests.hpp"
#include "loot/forge.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Joins a prefix, a number and a suffix into the dotted names the fixture looks up, so one loop
// can cover numbered members: num("hate1.equiphat", 3, "ok") gives "hate1.equiphat3ok".
std::string num(const char* prefix, int k, const char* suffix = "") {
  return prefix + std::to_string(k) + suffix;
}

// The picture a hat button shows: hate1's own for hat 1, the button's for the others.
std::string hatPicture(int k) {
  // The number appears twice for the others: k = 4 gives "hate4.equiphat4", an object of the
  // button's own component and not the one of the same name on hate1.
  return k == 1 ? "hate1.equiphat1" : num("hate", k, ".equiphat") + std::to_string(k);
}
// Pods 2 to 6 each name their marker equiphat2 on their own component, so k = 4 gives
// "pod4.equiphat2"; only pod 1 breaks the pattern.
std::string podMarker(int k) { return k == 1 ? "pod1.equipod1" : num("pod", k, ".equiphat2"); }

class HatButton : public ::testing::TestWithParam<int> {};

// Presses the same button twice, first without and then with the hat owned. All wear flags live on
// hate1, whichever button is pressed, so the checks read them there.
TEST_P(HatButton, EveryHatButtonWearsOnlyAnOwnedHat) {
  const int k = GetParam();
  WorldFixture f;
  hate1& h = f.get<hate1>();
  // Set before both presses so that a wear which cleared or rewrote the seventh flag would be
  // noticed at the end.
  h.equiphat7ok = 1;
  // Must differ from k: this hat is marked worn, so a refused press that still took off the
  // current hat would fail the next check.
  const int other = k == 1 ? 2 : 1;
  counter(f, num("hate1.equiphat", other, "ok")) = 1;
  call(f, at(num("hate", k), "OnClick"));  // not owned
  EXPECT_EQ(counter(f, num("hate1.equiphat", other, "ok")), 1);
  EXPECT_EQ(counter(f, num("hate1.equiphat", k, "ok")), 0);
  EXPECT_FALSE(object(f, hatPicture(k)).shown());

  counter(f, num("Game.hat", k, "active")) = 1;
  call(f, at(num("hate", k), "OnClick"));
  // Exactly one of the six flags may be left set. The other hat's flag was 1 until now, so this
  // also proves that wearing takes off the previous hat.
  for (int j = 1; j <= 6; ++j)
    EXPECT_EQ(counter(f, num("hate1.equiphat", j, "ok")), j == k ? 1 : 0) << j;
  EXPECT_EQ(h.equiphat7ok, 1);  // the take-off choice is not touched
  EXPECT_TRUE(object(f, hatPicture(k)).shown());
}

// Range leaves out its end, so the cases are hats 1 to 6; button 7 takes hats off and is tested
// separately.
INSTANTIATE_TEST_SUITE_P(Hats, HatButton, ::testing::Range(1, 7),
                         [](const auto& row) { return "hate" + std::to_string(row.param); });

TEST(Hats, DisplayShowsTheFirstWornOfHatsOneToFive) {
  WorldFixture f;
  hate1& h = f.get<hate1>();
  hatOwned(f.world(), 1) = hatOwned(f.world(), 3) = 1;
  // The press only sets the flag and shows the button's own picture; the pictures on hate1 change
  // in the display's step, so each press here is followed by one.
  f.get<hate3>().OnClick();
  f.step();
  EXPECT_TRUE(h.equiphat3.shown());
  // hate1 is both the button of hat 1 and the holder of every wear flag, so the same object is
  // pressed and inspected.
  h.OnClick();
  EXPECT_EQ(h.equiphat1ok, 1);
  EXPECT_EQ(h.equiphat3ok, 0);
  f.step();
  EXPECT_TRUE(h.equiphat1.shown());
  for (const Obj* o : {&h.equiphat2, &h.equiphat3, &h.equiphat4, &h.equiphat5})
    EXPECT_FALSE(o->shown());
}

TEST(Hats, SeveralStoredFlagsKeepTheFirstAndClearTheRest) {
  WorldFixture f;
  // The record has to be in the store before the restart, which loads it. Of flags 2, 4 and 6 the
  // lowest survives the step; 7 is the take-off choice and does not compete with them.
  f.store.set("RV", R"({"equiphat2ok":1,"equiphat4ok":1,"equiphat6ok":1,"equiphat7ok":1})");
  f.restart();
  hate1& h = f.get<hate1>();
  f.step();
  EXPECT_EQ(h.equiphat2ok, 1);
  EXPECT_EQ(h.equiphat4ok, 0);
  EXPECT_EQ(h.equiphat6ok, 0);
  EXPECT_EQ(h.equiphat7ok, 1);
  EXPECT_TRUE(h.equiphat2.shown());
  EXPECT_FALSE(h.equiphat4.shown());
}

TEST(Hats, Hat6AndTakingOffLeaveThePicturesAsTheyWere) {
  WorldFixture f;
  hate1& h = f.get<hate1>();
  hatOwned(f.world(), 2) = hatOwned(f.world(), 6) = 1;
  f.get<hate2>().OnClick();
  f.step();
  // Wearing hat 6 clears the flag of hat 2, which leaves the display none of flags 1 to 5 to act
  // on, so the picture of hat 2 stays from the step before.
  f.get<hate6>().OnClick();
  f.step();  // no hat of 1 to 5 is worn: the display does nothing
  EXPECT_EQ(h.equiphat6ok, 1);
  EXPECT_TRUE(f.get<hate6>().picture.shown());
  EXPECT_TRUE(h.equiphat2.shown());

  f.get<hate7>().OnClick();
  // Flag 6 is in the list although the display ignores it: taking off has to clear it like the
  // other five.
  for (const int32_t* worn : {&h.equiphat1ok, &h.equiphat2ok, &h.equiphat3ok, &h.equiphat4ok,
                              &h.equiphat5ok, &h.equiphat6ok})
    EXPECT_EQ(*worn, 0);
  EXPECT_EQ(h.equiphat7ok, 1);
  f.step();
  EXPECT_TRUE(h.equiphat2.shown());
  EXPECT_TRUE(f.get<hate6>().picture.shown());
}

// The six objects of pod row k (1..6) of pod1.
std::vector<const Obj*> podRow(WorldFixture& f, int k) {
  // Indexed by k - 1, so the order must follow the pod numbers: row 4, object 2 is "pod1.fospod2".
  static const char* const rows[] = {"spod",   "twospod",  "threespod",
                                     "fospod", "fivespod", "sixspod"};
  // The pointers do not own the objects, which belong to the fixture, so the list may not outlive
  // it.
  std::vector<const Obj*> out;
  for (int i = 1; i <= 6; ++i)
    out.push_back(&object(f, num((std::string("pod1.") + rows[k - 1]).c_str(), i)));
  return out;
}
// Checks all 36 objects, so a row that is only partly shown or hidden also fails. Passing 0
// matches no row and therefore expects every one of them hidden.
void expectRowShown(WorldFixture& f, int shown) {
  for (int k = 1; k <= 6; ++k)
    for (const Obj* o : podRow(f, k)) EXPECT_EQ(o->shown(), k == shown) << "row " << k;
}

class PodButton : public ::testing::TestWithParam<int> {};

TEST_P(PodButton, EveryPodButtonWearsOnlyAnOwnedPodAndItsRowIsShown) {
  const int k = GetParam();
  WorldFixture f;
  call(f, at(num("pod", k), "OnClick"));  // not owned
  EXPECT_EQ(counter(f, num("pod1.equipod", k, "ok")), 0);
  EXPECT_FALSE(object(f, podMarker(k)).shown());

  // Any pod but k will do; 6 is used unless k is 6 itself, when it is 5.
  const int other = k == 6 ? 5 : 6;
  counter(f, num("Game.pod", other, "active")) = 1;
  call(f, at(num("pod", other), "OnClick"));
  // Wearing another pod and taking it off leaves equipod7ok at 1 before pod k is worn. Without
  // this the later change of that flag from 1 to 0 could not be seen.
  f.get<pod7>().OnClick();
  counter(f, num("Game.pod", k, "active")) = 1;
  call(f, at(num("pod", k), "OnClick"));
  for (int j = 1; j <= 6; ++j)
    EXPECT_EQ(counter(f, num("pod1.equipod", j, "ok")), j == k ? 1 : 0) << j;
  EXPECT_EQ(f.get<pod1>().equipod7ok, 1);  // until the display sees the worn pod
  EXPECT_TRUE(object(f, podMarker(k)).shown());
  // The press sets the flag and shows the marker; the step then shows the row and clears
  // equipod7ok. This differs from the hats, where the seventh flag stays set.
  f.step();
  EXPECT_EQ(f.get<pod1>().equipod7ok, 0);
  expectRowShown(f, k);
}

INSTANTIATE_TEST_SUITE_P(Pods, PodButton, ::testing::Range(1, 7),
                         [](const auto& row) { return "pod" + std::to_string(row.param); });

// Unlike the hats, the pod display does not tidy up several wear flags: with 2 and 4 stored it
// shows row 4 and leaves both at 1.
TEST(Pods, SeveralStoredFlagsShowTheLastRowAndStay) {
  WorldFixture f;
  f.store.set("POD", R"({"equipod2ok":1,"equipod4ok":1})");
  f.restart();
  f.step();
  expectRowShown(f, 4);
  EXPECT_EQ(f.get<pod1>().equipod2ok, 1);
  EXPECT_EQ(f.get<pod1>().equipod4ok, 1);
}

TEST(Pods, TakingOffHidesEveryRowFromTheNextStep) {
  WorldFixture f;
  podOwned(f.world(), 3) = 1;
  f.get<pod3>().OnClick();
  f.step();
  expectRowShown(f, 3);
  // The press changes only the flags. Row 3 is hidden by the display in the following step, once
  // it finds equipod7ok set.
  f.get<pod7>().OnClick();
  EXPECT_EQ(f.get<pod1>().equipod3ok, 0);
  EXPECT_EQ(f.get<pod1>().equipod7ok, 1);
  f.step();
  expectRowShown(f, 0);
  EXPECT_TRUE(f.get<pod3>().picture.shown());  // markers are not the display's
}

TEST(Pods, AForgedAwayPodKeepsItsRowUntilAnotherIsWorn) {
  WorldFixture f;
  podOwned(f.world(), 4) = 1;
  // Forging uses up three pods, so a count of exactly 3 makes the worn pod one of those that go.
  f.get<openloot1>().countpod4 = 3;
  f.get<pod4>().OnClick();
  f.step();
  f.get<craft7>().OnClick();  // the last three pods 4 become a pod 5
  EXPECT_EQ(f.get<pod1>().equipod4ok, 0);
  // Forging cleared the wear flag without the take-off button being pressed, so this step does not
  // hide the row as it does after pod7.
  f.step();
  expectRowShown(f, 4);
  // The test never marks pod 5 as owned. Since a pod button refuses an unowned pod, row 5 can only
  // appear if the forge granted the ownership.
  f.get<pod5>().OnClick();
  f.step();
  expectRowShown(f, 5);
}

}  // namespace
}  // namespace quir
