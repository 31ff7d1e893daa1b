// Eggs and pets: buying, placing, tapping with the pet redrawn by every tap, hatching, merging
// with its three outcomes, equipping and the pet display.
#include "loot/eggs.hpp"

#include <gtest/gtest.h>

#include "core/game.hpp"
#include "loot/pets.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Each button is tried with exactly its price, 100000 money or 10 crystals, and with one less.
struct EggPurchaseCase {
  const char* button;
  const char* currency;
  int32_t held;
  int32_t heldAfter, eggs;
};
const EggPurchaseCase kEggPurchaseCases[] = {{"eggb1", "Game.money", 100000, 0, 1},
                                             {"eggb1", "Game.money", 99999, 99999, 0},
                                             {"eggb2", "Game.crystall", 10, 0, 1},
                                             {"eggb2", "Game.crystall", 9, 9, 0}};

class EggPurchase : public ::testing::TestWithParam<EggPurchaseCase> {};

TEST_P(EggPurchase, BuyingTakesThePriceOrNothing) {
  const EggPurchaseCase& c = GetParam();
  WorldFixture f;
  counter(f, c.currency) = c.held;
  call(f, at(c.button, "OnClick"));
  EXPECT_EQ(counter(f, c.currency), c.heldAfter);
  const eggb1& e = f.get<eggb1>();
  // eggb1 holds the counts of both kinds, also for eggs bought through eggb2.
  EXPECT_EQ(std::string_view(c.button) == "eggb1" ? e.counteggone : e.counteggtwo, c.eggs);
}

INSTANTIATE_TEST_SUITE_P(Eggs, EggPurchase, ::testing::ValuesIn(kEggPurchaseCases),
                         [](const auto& row) {
                           return caseName(std::string(row.param.button) + " " +
                                           std::to_string(row.param.held));
                         });

// Placing an egg takes one from the owned count and fills the hit points on eggb1. Hit points of 0
// mean an empty place; at any other value tried here the tap takes no egg.
TEST(Eggs, OneEggOfEachKindIsPlacedAtATime) {
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  f.get<egguse1>().OnClick();  // no egg owned
  EXPECT_EQ(e.hpeggone, 0);
  EXPECT_FALSE(f.get<egguse1>().egg1obj.shown());

  e.counteggone = 2;
  e.counteggtwo = 1;
  f.get<egguse1>().OnClick();
  f.get<egguse2>().OnClick();
  EXPECT_EQ(e.hpeggone, 10000000);
  EXPECT_EQ(e.hpeggtwo, 11000000);
  EXPECT_TRUE(f.get<egguse1>().egg1obj.shown());
  EXPECT_TRUE(f.get<egguse2>().egg2obj.shown());
  EXPECT_EQ(e.counteggone, 1);
  EXPECT_EQ(e.counteggtwo, 0);

  e.hpeggone = 5;  // part broken: a second egg still waits
  f.get<egguse1>().OnClick();
  EXPECT_EQ(e.hpeggone, 5);
  EXPECT_EQ(e.counteggone, 1);
}

// Each tap draws again and overwrites the pending pet. The first tap draws 2 and leaves 10000000 -
// 5000000 hit points; the second draws 3 and brings them to 0, so pet 3 hatches and the 2 is lost.
TEST(Eggs, TheBreakingTapsDrawIsThePetThatHatches) {
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  eggat1& target = f.get<eggat1>();
  e.counteggone = 1;
  f.get<egguse1>().OnClick();
  f.get<Game>().damage = 5000000;
  f.force({2});
  target.OnClick();
  f.step();
  EXPECT_EQ(e.hpeggone, 5000000);
  EXPECT_EQ(e.pet2, 0);
  EXPECT_TRUE(target.eggclick.shown());  // the placed egg is its own tap target
  f.force({3});
  target.OnClick();
  EXPECT_EQ(target.commoneggloot, 3);
  // The tap only lowers the hit points and stores the draw. Hatching happens in the step, which
  // adds the pet and its stats, shows its picture and sets commoneggloot back to 0.
  f.step();
  EXPECT_EQ(e.hpeggone, 0);
  EXPECT_EQ(e.pet2, 0);
  EXPECT_EQ(e.pet3, 1);
  EXPECT_EQ(e.damagepet, 9);
  EXPECT_EQ(e.hppet, 9);
  EXPECT_EQ(target.commoneggloot, 0);
  EXPECT_TRUE(target.commloot3.shown());
  EXPECT_FALSE(target.eggclick.shown());
  EXPECT_FALSE(f.get<egguse1>().egg1obj.shown());
  // The next tap hides the hatched picture again.
  f.force({1});
  target.OnClick();
  EXPECT_FALSE(target.commloot3.shown());
}

// Both eggs draw from 1 to 4, and rare decides whether that means pets 1 to 4 or 5 to 8. The stats
// are what the hatched pet adds to the shared totals damagepet and hppet, which start at 0 here.
struct EggHatchCase {
  bool rare;
  int64_t draw;
  const char* pet;
  int32_t damage, hp;
};
const EggHatchCase kEggHatchCases[] = {{false, 1, "pet1", 10, 8}, {false, 2, "pet2", 8, 10},
                                       {false, 3, "pet3", 9, 9},  {false, 4, "pet4", 11, 6},
                                       {true, 1, "pet5", 35, 30}, {true, 2, "pet6", 30, 40},
                                       {true, 3, "pet7", 32, 33}, {true, 4, "pet8", 38, 30}};

class EggHatch : public ::testing::TestWithParam<EggHatchCase> {};

TEST_P(EggHatch, EachEggHatchesItsOwnFourPetsWithTheirStats) {
  const EggHatchCase& c = GetParam();
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  // A blow past the remaining hit points: below 0 until the next step, which hatches.
  (c.rare ? e.hpeggtwo : e.hpeggone) = 3;
  f.get<Game>().damage = 10;
  f.force({c.draw});
  call(f, at(c.rare ? "eggat2" : "eggat1", "OnClick"));
  // 3 - 10 = -7: the tap does not stop at 0, so code that runs between the tap and the step can
  // meet a negative value.
  EXPECT_EQ(c.rare ? e.hpeggtwo : e.hpeggone, -7);
  f.step();
  EXPECT_EQ(c.rare ? e.hpeggtwo : e.hpeggone, 0);
  EXPECT_EQ(counter(f, at("eggb1", c.pet)), 1);
  EXPECT_EQ(e.damagepet, c.damage);
  EXPECT_EQ(e.hppet, c.hp);
  const std::string pic =
      std::string(c.rare ? "eggat2" : "eggat1") + ".commloot" + std::to_string(c.draw);
  EXPECT_TRUE(object(f, pic).shown());
}

INSTANTIATE_TEST_SUITE_P(Eggs, EggHatch, ::testing::ValuesIn(kEggHatchCases),
                         [](const auto& row) { return caseName(row.param.pet); });

// What makes an egg hatch is the draw left by a tap, not the hit points alone. Without one the
// step sets the negative value to 0 and adds no pet or stats.
TEST(Eggs, ABrokenEggWithNoDrawPendingHatchesNothing) {
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  e.hpeggone = -40;  // as a stored record may bring it
  f.step();
  EXPECT_EQ(e.hpeggone, 0);
  EXPECT_EQ(e.pet1 + e.pet2 + e.pet3 + e.pet4, 0);
  EXPECT_EQ(e.damagepet, 0);
}

// Pets 1 and the three outcomes of a merge.
struct Pet1MergeCase {
  // rare is the second draw, taken on success only: 1 to 4 give pets 5 to 8, and 0 marks a case
  // without it. The starting totals are those of three pets 1 at 10/8 each.
  int64_t draw, rare;
  int32_t pet1, damage, hp;  // after, starting from 3 pets 1 and totals 30/24
  const char* rarePet;
};
const Pet1MergeCase kPet1MergeCases[] = {
    {1, 0, 3, 30, 24, nullptr},  // nothing but the price
    {2, 1, 1, 45, 38, "pet5"},   // success: -20/-16, +35/+30
    {40, 2, 1, 40, 48, "pet6"},  // success: -20/-16, +30/+40
    {40, 3, 1, 42, 41, "pet7"}, {40, 4, 1, 48, 38, "pet8"},
    {41, 0, 2, 10, 8, nullptr},  // failure: one pet, the stats of two
    {99, 0, 2, 10, 8, nullptr}};

class Pet1Merge : public ::testing::TestWithParam<Pet1MergeCase> {};

// Draw 1 changes nothing but the money, 2 to 40 succeed, and 41 and 99 fail. Success uses up two
// pets and adds a rare one: 30 - 20 + 35 = 45 damage and 24 - 16 + 30 = 38 hit points for pet 5.
// Failure removes one pet but the stats of two, so 30/24 becomes 10/8 with two pets left.
TEST_P(Pet1Merge, OutcomesOfAMergeOfPet1) {
  const Pet1MergeCase& c = GetParam();
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  x2com1& merge = f.get<x2com1>();
  e.pet1 = 3;
  e.damagepet = 30;
  e.hppet = 24;
  f.get<Game>().money = 30000;
  merge.panel.show();
  // The rare draw is forced only where it will be used; one left over would fail the forcedLeft
  // check at the end.
  if (c.rare)
    f.force({c.draw, c.rare});
  else
    f.force({c.draw});
  merge.OnClick();
  // The price of 25000 is paid whatever the outcome.
  EXPECT_EQ(f.get<Game>().money, 5000);
  EXPECT_EQ(e.pet1, c.pet1);
  EXPECT_EQ(e.damagepet, c.damage);
  EXPECT_EQ(e.hppet, c.hp);
  EXPECT_EQ(e.pet5 + e.pet6 + e.pet7 + e.pet8, c.rarePet ? 1 : 0);
  if (c.rarePet) {
    EXPECT_EQ(counter(f, at("eggb1", c.rarePet)), 1);
  }
  // randomsoed keeps the draw after 1 to 40 and is 0 after a failure, while randomgreen ends at 0
  // in every case.
  EXPECT_EQ(merge.randomsoed, c.draw <= 40 ? c.draw : 0);
  EXPECT_EQ(merge.randomgreen, 0);
  EXPECT_FALSE(merge.panel.shown());
  EXPECT_EQ(f.random.forcedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(PetMerges, Pet1Merge, ::testing::ValuesIn(kPet1MergeCases),
                         [](const auto& row) {
                           return "draw" + std::to_string(row.param.draw) +
                                  (row.param.rare ? "_rare" + std::to_string(row.param.rare) : "");
                         });

// damage and hp are twice the stats the pet hatched with: pet 4 brings 11/6, so its merge takes
// 22/12.
struct MergeButtonCase {
  const char* button;
  const char* pet;
  const char* panel;
  int32_t damage, hp;
};
const MergeButtonCase kMergeButtonCases[] = {{"x2com1", "pet1", "up1", 20, 16},
                                             {"x2com2", "pet2", "up2", 16, 20},
                                             {"x2com3", "pet3", "up3", 18, 18},
                                             {"x2com4", "pet4", "up4", 22, 12}};

class MergeButton : public ::testing::TestWithParam<MergeButtonCase> {};

TEST_P(MergeButton, EveryMergeButtonTakesTwiceItsPetsStats) {
  const MergeButtonCase& c = GetParam();
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  counter(f, at("eggb1", c.pet)) = 2;
  // Totals of 100 leave room for the subtraction, so the whole amount taken can be read off.
  e.damagepet = 100;
  e.hppet = 100;
  f.get<Game>().money = 25000;
  call(f, at(c.button, "OpenPanel"));
  EXPECT_TRUE(object(f, at(c.button, c.panel)).shown());
  f.force({50});  // failure: no rare pet in the way of the figures
  call(f, at(c.button, "OnClick"));
  EXPECT_EQ(counter(f, at("eggb1", c.pet)), 1);
  EXPECT_EQ(e.damagepet, 100 - c.damage);
  EXPECT_EQ(e.hppet, 100 - c.hp);
  EXPECT_FALSE(object(f, at(c.button, c.panel)).shown());
}

INSTANTIATE_TEST_SUITE_P(PetMerges, MergeButton, ::testing::ValuesIn(kMergeButtonCases),
                         [](const auto& row) { return caseName(row.param.button); });

// The cases are one pet too few, one vella too few, and a negative count with no money. The forced
// 2 would mean success; it is still waiting at the end, so a refused merge stops before it draws,
// and its panel stays open.
TEST(PetMerges, TooFewPetsOrTooLittleVellaChangesNothing) {
  for (const auto& [pets, money] : {std::pair{1, 100000}, std::pair{2, 24999}, std::pair{-5, 0}}) {
    WorldFixture f;
    f.get<eggb1>().pet2 = pets;
    f.get<Game>().money = money;
    f.get<x2com2>().panel.show();
    f.force({2});
    f.get<x2com2>().OnClick();
    EXPECT_EQ(f.get<eggb1>().pet2, pets);
    EXPECT_EQ(f.get<Game>().money, money);
    EXPECT_TRUE(f.get<x2com2>().panel.shown());
    EXPECT_EQ(f.random.forcedLeft(), 1u);
  }
}

class PetEquipButton : public ::testing::TestWithParam<int> {};

// The equip flags and the panel belong to petU1 whichever button is pressed. A tap for a pet that
// is not owned leaves the flags and the open panel as they were; for an owned one it clears the
// other seven flags and closes the panel.
TEST_P(PetEquipButton, EveryEquipButtonEquipsOnlyAnOwnedPet) {
  const int k = GetParam();
  WorldFixture f;
  petU1& state = f.get<petU1>();
  const std::string button = "petU" + std::to_string(k);
  state.petpanel.show();
  // Two flags are set at once so that the owned tap has something to clear, whichever pet is being
  // equipped.
  state.petact1 = state.petact8 = 1;
  call(f, at(button, "OnClick"));  // not owned
  EXPECT_EQ(state.petact1 + state.petact8, 2);
  EXPECT_TRUE(state.petpanel.shown());

  counter(f, "eggb1.pet" + std::to_string(k)) = 1;
  call(f, at(button, "OnClick"));
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(counter(f, "petU1.petact" + std::to_string(j)), j == k ? 1 : 0) << j;
  EXPECT_FALSE(state.petpanel.shown());
  // The tap changes the flags at once, but the marks follow them only in the step.
  f.step();
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(object(f, "petU1.petact" + std::to_string(j) + "ok").shown(), j == k) << j;
}

// Range leaves out its end, so this runs buttons 1 to 8.
INSTANTIATE_TEST_SUITE_P(Pets, PetEquipButton, ::testing::Range(1, 9),
                         [](const auto& row) { return "petU" + std::to_string(row.param); });

TEST(Pets, UnequipHidesTheMarksUntilTheNextEquip) {
  WorldFixture f;
  petU1& state = f.get<petU1>();
  eggb1& e = f.get<eggb1>();
  e.pet1 = e.pet2 = e.pet3 = 1;
  f.get<petU3>().OnClick();
  // state is petU1 itself, so this equips pet 1 in place of pet 3.
  state.OnClick();
  f.step();
  EXPECT_EQ(state.petact3, 0);
  EXPECT_TRUE(state.petact1ok.shown());
  EXPECT_FALSE(state.petact3ok.shown());

  state.petpanel.show();
  // nonequip is a lasting state, not a one-time signal: it is still 1 after the step that hides
  // the marks, and it is back at 0 once pet 2 is equipped.
  f.get<petUoff>().OnClick();
  EXPECT_EQ(state.nonequip, 1);
  EXPECT_FALSE(state.petpanel.shown());
  f.step();
  EXPECT_FALSE(state.petact1ok.shown());
  EXPECT_EQ(state.nonequip, 1);

  f.get<petU2>().OnClick();
  f.step();
  EXPECT_TRUE(state.petact2ok.shown());
  EXPECT_EQ(state.nonequip, 0);
}

// Equipping leaves one flag set, but stored data may hold several. Of flags 2 and 5 the higher one
// gets the mark, while flag 7 is passed over because its value is 7, not 1.
TEST(Pets, DisplayPlaysEveryPetAndShowsTheLastOfSeveralStoredFlags) {
  WorldFixture f;
  petU1& state = f.get<petU1>();
  state.petact2 = state.petact5 = 1;
  state.petact7 = 7;  // not 1: no mark
  f.step();
  EXPECT_TRUE(state.petact5ok.shown());
  EXPECT_FALSE(state.petact2ok.shown());
  EXPECT_FALSE(state.petact7ok.shown());
  int played = 0;
  // A play may have no ref, so that is tested before its name is read. The count of 8 shows that
  // the animations run for every pet, not just the marked one.
  for (const Play& p : f.world().scene().plays())
    if (p.ref && p.ref->starts_with("petU1.petanimone") && p.animation == "petanimone") ++played;
  EXPECT_EQ(played, 8);
}

TEST(Eggs, LabelsAndIncubatorButtons) {
  WorldFixture f;
  eggb1& e = f.get<eggb1>();
  egguse1& slot = f.get<egguse1>();
  e.counteggone = 3;
  e.counteggtwo = 2;
  e.pet4 = 5;
  e.damagepet = 55;
  e.hppet = 30;
  // Only the second egg is placed, yet the buttons on the first slot react, so they depend on both
  // eggs.
  e.hpeggtwo = 11000000;
  f.get<Game>().damage = 12;
  f.step();
  EXPECT_EQ(e.eggcountone.text(), "x3");
  EXPECT_EQ(f.get<eggb2>().eggcounttwo.text(), "x2");
  EXPECT_EQ(e.damageTextEgg.text(), "DMG: 12");
  EXPECT_EQ(f.get<eggb2>().damageTextEggtwo.text(), "DMG: 12");
  EXPECT_EQ(e.countpet4.text(), "x5");
  EXPECT_EQ(e.damagepetText.text(), "55");
  EXPECT_EQ(e.hppetText.text(), "30");
  EXPECT_EQ(slot.hptext.text(), "0 HP");
  EXPECT_EQ(f.get<egguse2>().hptext.text(), "11000000 HP");
  // An egg incubates: its speed-ups are offered, the pet buttons step aside.
  EXPECT_FALSE(slot.batlepetsbut.shown());
  EXPECT_FALSE(slot.sliyaniepetsbut.shown());
  EXPECT_TRUE(slot.button5kk.shown());
  EXPECT_TRUE(slot.button1kk.shown());

  // With both places empty the step brings back the battle button and hides the speed-ups. The
  // merge button, hidden while the egg was there, has to be shown by something other than this
  // step.
  e.hpeggtwo = 0;
  f.step();
  EXPECT_TRUE(slot.batlepetsbut.shown());
  EXPECT_FALSE(slot.sliyaniepetsbut.shown());  // not shown again
  EXPECT_FALSE(slot.button5kk.shown());
  EXPECT_FALSE(slot.button1kk.shown());

  // The battle button opens the pet choice.
  f.get<petU1>().OpenPanel();
  EXPECT_TRUE(f.get<petU1>().petpanel.shown());
}

}  // namespace
}  // namespace quir
