// The four prayers: every boundary of every table with a forced roll, first and later copies of
// the rare heroes, the refusal without crystals and the story step that asks for a prayer.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/player.hpp"
#include "heroes/premium_heroes.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Every hero's soul counter, for checking that a press changes one hero only.
const char* const kSouls[] = {"countnerith", "countseffa",  "countilvane", "countwendral",
                              "countvardun", "countpimsy",  "counthalvra", "countcorvel",
                              "counttindra", "countorlith", "countbressa"};
// Only the seven rare heroes have an owned flag; Nerith, Seffa, Ilvane and Wendral are missing
// because any win of theirs is simply a soul.
const char* const kOwned[] = {"vardunone", "pimsyone", "halvraone", "corvelone",
                              "tindraone", "orlithone", "bressaone"};

// A snapshot by counter name. A test changes the one entry it expects to move and compares whole
// maps, so a change to any other hero fails too.
std::map<std::string, int32_t> roster(WorldFixture& f) {
  std::map<std::string, int32_t> out;
  for (const char* s : kSouls) out[s] = counter(f, at("molitwaone", s));
  for (const char* s : kOwned) out[s] = counter(f, at("molitwaone", s));
  return out;
}

// One row for each span of a prayer's table, holding what a roll in that span must change. Null in
// owned, premium and unlocked marks a common hero.
struct Outcome {
  const char* prayer;
  // The first and last roll of the span. Vardun's row also tries 96, which wins nothing in prayers
  // three and four but does win here.
  std::vector<int32_t> rolls;  // the boundaries of its span of the table
  const char* souls;    // the counter that gains a soul, or the rare hero's counter
  const char* owned;    // rare heroes: the owned flag the first copy sets
  const char* premium;  // rare heroes: the player-state flag
  // Shown for any win of this row, whether it is a first copy or a soul.
  const char* splash;
  // Shown when the win is a soul; for a rare hero's first copy the unlocked object is shown in its
  // place.
  const char* soulWon;
  const char* unlocked;
};

// nullptr souls: the rolls win nothing.
const Outcome kOutcomes[] = {
    {"molitwaone", {1, 30}, "countwendral", nullptr, nullptr,
     "wendralwendral", "wipalwendral", nullptr},
    {"molitwaone", {31, 60}, "countseffa", nullptr, nullptr, "wendral2", "wipalseffa", nullptr},
    {"molitwaone", {61, 90}, "countnerith", nullptr, nullptr,
     "wendralnerith", "wipalatochnoneri", nullptr},
    {"molitwaone", {91, 96, 100}, "countvardun", "vardunone", "premium",
     "wendralvardun", "wipaltochnovardun", "wipmaterialvardun"},
    {"molitwatwo", {1, 18}, "counthalvra", "halvraone", "premium3",
     "wendral4", "wipalhalvra", "preshalvra"},
    {"molitwatwo", {19, 55}, "countseffa", nullptr, nullptr, "wendral2", "wipalseffa", nullptr},
    {"molitwatwo", {56, 95}, "countilvane", nullptr, nullptr, "wendral3", "wipalilvane", nullptr},
    {"molitwatwo", {96, 100}, "countpimsy", "pimsyone", "premium2",
     "wendral4", "wpipalpimsy", "prespimsy"},
    {"molitwathree", {1, 18}, "counttindra", "tindraone", "premium5",
     "wendral4", "wipaltindra", "prestindra"},
    {"molitwathree", {19, 55}, "countwendral", nullptr, nullptr,
     "wendral2", "wipalwendral", nullptr},
    {"molitwathree", {56, 95}, "countnerith", nullptr, nullptr, "wendral3", "wipalnerith", nullptr},
    {"molitwathree", {96}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"molitwathree", {97, 100}, "countcorvel", "corvelone", "premium4",
     "wendral1", "wipalcorvel", "prescorvel"},
    {"molitwafo", {1, 18}, "countbressa", "bressaone", "premium7",
     "wendral4", "wipalbressa", "presbressa"},
    {"molitwafo", {19, 55}, "countseffa", nullptr, nullptr, "wendral2", "wipalseffa", nullptr},
    {"molitwafo", {56, 95}, "countnerith", nullptr, nullptr, "wendral3", "wipalnerith", nullptr},
    {"molitwafo", {96}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"molitwafo", {97, 100}, "countorlith", "orlithone", "premium6",
     "wendral1", "wipalorlith", "presorlith"},
};

// A paid prayer: 25 crystals, one count for the prayer achievement, the animation, one draw.
void expectPaid(WorldFixture& f, const Outcome& r, int32_t crystalsLeft) {
  // Only valid after a single paid press in a fresh fixture whose journal was cleared just before:
  // the count and the list of animations are both expected to be exactly one.
  EXPECT_EQ(player(f.world()).crystall, crystalsLeft);
  EXPECT_EQ(counter(f, "ac1.ach1prisiw"), 1);
  // The one forced roll must be used up, so the prayer did draw.
  EXPECT_EQ(f.random.forcedLeft(), 0u);
  const auto& plays = f.world().scene().plays();
  // An ASSERT because the next lines read the first entry. It leaves only this helper when it
  // fails, and the calling test goes on.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(*plays[0].ref, std::string(r.prayer) + ".tavikwendral");
  EXPECT_EQ(plays[0].animation, "tavikwendral");
}

// One boundary roll of one table, for the first copy of its hero or (rare heroes) a later one.
struct PrayerRoll {
  // Points into kOutcomes, which lasts for the whole program, so copying the case is cheap and
  // leaves the row in place.
  const Outcome* outcome;
  int32_t rolled;
  bool secondCopy;
};
// Each boundary roll becomes a first-copy case, and for rare heroes a later-copy case too:
// Vardun's three rolls give six cases, Seffa's two give two. Rows are taken by reference because
// their addresses are stored; the address of a loop copy would dangle.
std::vector<PrayerRoll> prayerRolls() {
  std::vector<PrayerRoll> out;
  for (const Outcome& r : kOutcomes)
    for (const int32_t rolled : r.rolls)
      for (const bool secondCopy : {false, true})
        if (!secondCopy || r.owned) out.push_back({&r, rolled, secondCopy});
  return out;
}
class PrayerBoundary : public ::testing::TestWithParam<PrayerRoll> {};

TEST_P(PrayerBoundary, WinsItsHero) {
  const Outcome& r = *GetParam().outcome;
  const int32_t rolled = GetParam().rolled;
  const bool secondCopy = GetParam().secondCopy;
  WorldFixture f;
  // Setting the owned flag is all it takes to make the coming win a later copy.
  if (secondCopy) counter(f, at("molitwaone", r.owned)) = 1;
  // Exactly the price, so this also checks that 25 is enough and that nothing is left.
  player(f.world()).crystall = 25;
  // Taken after the owned flag is set, so in later-copy cases the flag is already part of what is
  // expected.
  auto expected = roster(f);
  f.force({rolled});
  // Cleared right before the press so that expectPaid sees only the animation this press starts.
  f.world().scene().clearJournal();
  call(f, at(r.prayer, "OnClick"));
  expectPaid(f, r, 0);
  const int32_t roll = counter(f, at(r.prayer, "randommol"));
  // Roll 96 in prayers three and four: the crystals are still spent, but no hero changes, no
  // splash appears and the drawn number stays in randommol.
  if (!r.souls) {
    EXPECT_EQ(roll, rolled) << "nothing won keeps the roll";
    EXPECT_EQ(roster(f), expected);
    for (const char* s : {"wendral1", "wendral2", "wendral3", "wendral4"})
      EXPECT_FALSE(shown(f, at(r.prayer, s))) << s;
    return;
  }
  // A win resets the stored roll, so a value other than 0 after a paid press means that nothing
  // was won.
  EXPECT_EQ(roll, 0);
  EXPECT_TRUE(shown(f, at(r.prayer, r.splash)));
  const bool unlocks = r.owned && !secondCopy;
  if (unlocks) {
    // The first copy sets the hero's owned flag and the matching premium flag on Game but gives no
    // soul, so the soul counter stays as it was in the snapshot.
    expected[r.owned] = 1;
    EXPECT_EQ(counter(f, at("Game", r.premium)), 1);
    EXPECT_TRUE(shown(f, at(r.prayer, r.unlocked)));
    EXPECT_FALSE(shown(f, at(r.prayer, r.soulWon)));
  } else {
    // Common heroes come here on every win, rare ones only when already owned.
    expected[r.souls] += 1;
    EXPECT_TRUE(shown(f, at(r.prayer, r.soulWon)));
    // Common heroes have no unlocked object to look up, so the name may be null here.
    if (r.unlocked) {
      EXPECT_FALSE(shown(f, at(r.prayer, r.unlocked)));
    }
  }
  EXPECT_EQ(roster(f), expected);
}

INSTANTIATE_TEST_SUITE_P(Prayers, PrayerBoundary, ::testing::ValuesIn(prayerRolls()),
                         [](const auto& row) {
                           // Vardun's middle roll on a later copy gives
                           // "molitwaone_roll96_later_copy" before caseName turns it into the
                           // test's name.
                           const PrayerRoll& c = row.param;
                           return caseName(std::string(c.outcome->prayer) + "_roll" +
                                           std::to_string(c.rolled) +
                                           (c.secondCopy ? "_later_copy" : "_first_copy"));
                         });

TEST(Prayers, WithoutCrystalsAPressOnlyClearsTheLastResult) {
  for (const char* prayer : {"molitwaone", "molitwatwo", "molitwathree", "molitwafo"}) {
    SCOPED_TRACE(prayer);
    WorldFixture f;
    // Pays for one prayer and leaves 24, one short of the next.
    player(f.world()).crystall = 49;
    // Roll 40 wins a common hero in all four tables. The second value has to remain unused, which
    // is how a missing draw is noticed.
    f.force({40, 40});  // the second press finds 24 crystals
    call(f, at(prayer, "OnClick"));
    // There must be a result on screen first, otherwise the check that the second press clears it
    // would prove nothing.
    ASSERT_TRUE(shown(f, at(prayer, "wendral2")) || shown(f, at(prayer, "wendral3")));
    const auto before = roster(f);
    // Set only after the paid press, so the story mark could come from the refused press alone; it
    // has to stay 0.
    counter(f, "molitwaone.questseychas") = 18;
    f.world().scene().clearJournal();
    call(f, at(prayer, "OnClick"));
    EXPECT_EQ(player(f.world()).crystall, 24);
    EXPECT_EQ(counter(f, "ac1.ach1prisiw"), 1);
    EXPECT_EQ(f.random.forcedLeft(), 1u) << "no draw";
    EXPECT_TRUE(f.world().scene().plays().empty());
    EXPECT_EQ(counter(f, "molitwaone.sdelanamolitwa"), 0);
    EXPECT_EQ(roster(f), before);
    for (const char* s : {"wendral1", "wendral2", "wendral3", "wendral4"})
      EXPECT_FALSE(shown(f, at(prayer, s))) << s;
  }
}

TEST(Prayers, APrayerDuringStoryStepEighteenCountsWhateverTheRoll) {
  struct Case {
    const char* prayer;
    int32_t step, roll, mark;
  };
  // The first two cases use 96, which wins nothing in those prayers, so the mark depends on the
  // payment and not on a win. Steps 17 and 19 show that only 18 counts.
  for (const Case c : {Case{"molitwathree", 18, 96, 1}, Case{"molitwafo", 18, 96, 1},
                       Case{"molitwaone", 18, 45, 1}, Case{"molitwatwo", 17, 45, 0},
                       Case{"molitwaone", 19, 45, 0}}) {
    SCOPED_TRACE(std::string(c.prayer) + " at step " + std::to_string(c.step));
    WorldFixture f;
    player(f.world()).crystall = 25;
    counter(f, "molitwaone.questseychas") = c.step;
    f.force({c.roll});
    call(f, at(c.prayer, "OnClick"));
    EXPECT_EQ(counter(f, "molitwaone.sdelanamolitwa"), c.mark);
  }
}

// Prayer one changes Vardun's objects only on a Vardun outcome; its common heroes' objects are
// cleared by every press.
TEST(Prayers, PrayerOneLeavesVardunsResultUpUntilHisNextWin) {
  WorldFixture f;
  // Four prayers at 25 each.
  player(f.world()).crystall = 100;
  // By prayer one's table: 95 is Vardun's first copy, 45 is Seffa, 10 is Wendral and 99 is Vardun
  // as a later copy.
  f.force({95, 45, 10, 99});
  call(f, "molitwaone.OnClick");
  EXPECT_TRUE(shown(f, "molitwaone.wendralvardun"));
  EXPECT_TRUE(shown(f, "molitwaone.wipmaterialvardun"));
  // His first win unlocks him and adds no soul; the later one below brings the count to 1.
  EXPECT_EQ(counter(f, "molitwaone.countvardun"), 0);

  call(f, "molitwaone.OnClick");  // Seffa
  EXPECT_TRUE(shown(f, "molitwaone.wendral2"));
  EXPECT_TRUE(shown(f, "molitwaone.wipalseffa"));
  // Seffa's win leaves Vardun's two objects alone, so both results are on screen together.
  EXPECT_TRUE(shown(f, "molitwaone.wendralvardun"));
  EXPECT_TRUE(shown(f, "molitwaone.wipmaterialvardun"));

  call(f, "molitwaone.OnClick");  // Wendral
  EXPECT_TRUE(shown(f, "molitwaone.wendralwendral"));
  EXPECT_TRUE(shown(f, "molitwaone.wipalwendral"));
  // Seffa's objects go with the next press, unlike Vardun's, which stay until he is won again.
  EXPECT_FALSE(shown(f, "molitwaone.wendral2"));
  EXPECT_FALSE(shown(f, "molitwaone.wipalseffa"));

  call(f, "molitwaone.OnClick");  // Vardun again: a soul
  EXPECT_EQ(counter(f, "molitwaone.countvardun"), 1);
  // The second win swaps his result: the soul object appears and the unlock object, up since the
  // first press, is hidden.
  EXPECT_TRUE(shown(f, "molitwaone.wipaltochnovardun"));
  EXPECT_FALSE(shown(f, "molitwaone.wipmaterialvardun"));
  EXPECT_FALSE(shown(f, "molitwaone.wendralwendral"));
  EXPECT_EQ(player(f.world()).crystall, 0);
  EXPECT_EQ(counter(f, "ac1.ach1prisiw"), 4);
}

// An owned flag that is neither 0 nor 1 (a damaged save) wins neither a soul nor the hero.
TEST(Prayers, AnOwnedFlagOutsideZeroAndOneWinsNothing) {
  WorldFixture f;
  player(f.world()).crystall = 25;
  // Only 0 counts as a first copy and only 1 as a later one; 7 stands for everything else and must
  // be left unchanged.
  counter(f, "molitwaone.pimsyone") = 7;
  // Inside Pimsy's span of prayer two, 96 to 100.
  f.force({98});
  call(f, "molitwatwo.OnClick");
  // The crystals are spent even though nothing is won.
  EXPECT_EQ(player(f.world()).crystall, 0);
  EXPECT_EQ(counter(f, "molitwaone.pimsyone"), 7);
  EXPECT_EQ(counter(f, "molitwaone.countpimsy"), 0);
  EXPECT_EQ(premiumOwned(f.world(), PremiumPimsy), 0);
  // The roll is kept, just as after a 96 in prayers three and four.
  EXPECT_EQ(counter(f, "molitwatwo.randommol"), 98);
}

TEST(Prayers, SoulsAndThePrayerCountStopAtTheLimit) {
  WorldFixture f;
  player(f.world()).crystall = 25;
  // Both counters start at the largest int32_t, so adding one would overflow; the press must leave
  // them there.
  counter(f, "molitwaone.countseffa") = std::numeric_limits<int32_t>::max();
  counter(f, "ac1.ach1prisiw") = std::numeric_limits<int32_t>::max();
  f.force({40});
  call(f, "molitwaone.OnClick");
  EXPECT_EQ(counter(f, "molitwaone.countseffa"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(counter(f, "ac1.ach1prisiw"), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace quir
