// Boost and grant times the scene or a stored record gives above their usual length run down
// from that value, as the expedition's and the abilities' times do; at their end they come back
// to the usual length.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "bosses/boss_fixture.hpp"

namespace quir {

namespace {

enum class From { Set, Record };

struct BoostCase {
  const char* name;
  From from;
  // Gives the start value: before the first step for a set, through the stored record of a
  // boost started and paused for a record (the launch that follows reads it).
  std::function<void(Timed&)> give;
  const char* press;
  std::function<int32_t&(Timed&)> flag;
  std::function<float&(Timed&)> time;
  std::function<std::string(Timed&)> label;
  const char* firstLabel;  // after the first step, or nullptr
  float endsAfter;         // seconds of game time the flag stays on
  float usual;             // the time once the boost is over
};

float& potionTime(Timed& f) { return f.get<doubleuron>().doubleTimer; }
float& goldTime(Timed& f) { return f.get<doublegold>().goldTimer; }
float& freeGoldTime(Timed& f) { return f.get<doublegoldp>().goldTimer; }
int32_t& potionFlag(Timed& f) { return f.g().doubleschetone; }
int32_t& goldFlag(Timed& f) { return f.g().goldschet123; }

const BoostCase kBoosts[] = {
    {"potion 45 set", From::Set, [](Timed& f) { potionTime(f) = 45.0f; }, "craftitemoneObject",
     potionFlag, potionTime, [](Timed& f) { return f.get<doubleuron>().timerText.text(); }, "45",
     45.0f, 30.0f},
    {"potion 45 stored", From::Record,
     [](Timed& f) { f.store.set("QV", R"({"newschet1":0,"doubleTimer":45})"); },
     "craftitemoneObject", potionFlag, potionTime,
     [](Timed& f) { return f.get<doubleuron>().timerText.text(); }, "45", 45.0f, 30.0f},
    // Both gold offers count their own time while the shared flag is on; the scene gives both.
    {"video gold 90 set", From::Set,
     [](Timed& f) { goldTime(f) = freeGoldTime(f) = 90.0f; }, "boosts_gold_video", goldFlag,
     goldTime, [](Timed& f) { return f.get<doublegold>().gtimerText.text(); }, "90", 90.0f, 60.0f},
    {"free gold 90 set", From::Set,
     [](Timed& f) { goldTime(f) = freeGoldTime(f) = 90.0f; }, "boosts_gold_free", goldFlag,
     freeGoldTime, [](Timed& f) { return f.get<doublegoldp>().gtimerText.text(); }, "90", 90.0f,
     60.0f},
    // The free offer's time is not stored: after the launch it has its minute and ends the
    // shared boost then, while the video offer's own stored 90 seconds still run. The two
    // share one label, which the free offer's minute writes too: no label is checked.
    {"video gold 90 stored", From::Record,
     [](Timed& f) {
       f.store.set("PV", R"({"newschet":1,"timeStartmoney":180,"goldTimer":90})");
     },
     "boosts_gold_video", goldFlag, goldTime, nullptr, nullptr, 60.0f, 60.0f},
};

class Boost : public ::testing::TestWithParam<BoostCase> {};

TEST_P(Boost, RunDownFromTheGivenValue) {
  const BoostCase& c = GetParam();
  Timed f;
  f.g().craftitemone = 5;
  if (c.from == From::Set) c.give(f);  // as the scene would, before the first step
  f.stepOnce();
  f.press(c.press);
  ASSERT_EQ(c.flag(f), 1);
  if (c.from == From::Record) {
    f.pause();
    c.give(f);
    f.restart();
    ASSERT_EQ(c.flag(f), 1) << "the flag is stored with the player's record";
  }
  f.stepOnce();
  EXPECT_EQ(c.flag(f), 1) << "not over in its first step";
  if (c.firstLabel) {
    EXPECT_EQ(c.label(f), c.firstLabel);
  }
  EXPECT_GT(c.time(f), c.usual);
  f.play(c.endsAfter - 0.5f);
  EXPECT_EQ(c.flag(f), 1) << "half a second before its end";
  f.play(0.5f);
  EXPECT_EQ(c.flag(f), 0) << "over at " << c.endsAfter << " s";
  EXPECT_EQ(c.time(f), c.usual);
}

// "potion 45 set" is named potion_45_set.
INSTANTIATE_TEST_SUITE_P(BoostStartValues, Boost, ::testing::ValuesIn(kBoosts),
                         [](const auto& row) { return caseName(row.param.name); });

// The grant of a video offer follows the time the scene gives its timer, not one second.
struct GrantCase {
  const char* press;
  std::function<float&(Timed&)> time;
  std::function<int32_t&(Timed&)> reward;
};
const GrantCase kGrants[] = {
    {"boss1_loot_hard_double", [](Timed& f) -> float& { return f.get<butda2ha>().timeStart; },
     [](Timed& f) -> int32_t& { return f.g().crystall; }},
    {"boosts_crystals_video", [](Timed& f) -> float& { return f.get<adthree>().timeStart; },
     [](Timed& f) -> int32_t& { return f.g().crystall; }},
};

class Grant : public ::testing::TestWithParam<GrantCase> {};

TEST_P(Grant, GrantsFollowTheGivenDelay) {
  const GrantCase& c = GetParam();
  Timed f;
  c.time(f) = 3.0f;
  reveal(f, c.press);
  f.press(c.press);
  f.play(2.75f);
  EXPECT_EQ(c.reward(f), 0) << "not before three seconds";
  f.stepOnce();
  EXPECT_GT(c.reward(f), 0);
  EXPECT_EQ(c.time(f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BoostStartValues, Grant, ::testing::ValuesIn(kGrants),
                         [](const auto& row) { return std::string(row.param.press); });

}  // namespace

}  // namespace quir
