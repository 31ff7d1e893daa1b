// Boss energy, the difficulty switch, the start buttons and the fight timers of boss 1 and boss 2:
// what a start costs and sets, fights won and lost on both difficulties, extra time.
#include <gtest/gtest.h>

#include "boss_fixture.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/clickbosses.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "heroes/molitwaone.hpp"
#include "progress/quest1.hpp"
#include "progress/story.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace {

// One press of a start button, with the difficulty and energy it finds. energyAfter is checked on
// both outcomes, but health only when starts is true, so refused rows leave it at 0.
struct StartRow {
  int boss;  // 1 or 2
  int32_t slos, energy;
  bool starts;
  int32_t energyAfter, health;
};
class BossStartRow : public ::testing::TestWithParam<StartRow> {};

}  // namespace

TEST_P(BossStartRow, CostAndHealthByDifficulty) {
  const StartRow& c = GetParam();
  Timed f;
  f.get<bossslos>().slos = c.slos;
  f.get<kolotitbossa>().energy = c.energy;
  // A reference to the live field, not a copy, so the same name sets the value before the press
  // and reads the result after it.
  int32_t& health = c.boss == 1 ? f.get<clickboss1>().scoreboss : f.get<clickboss2>().scoreboss;
  health = 123;  // a fight half fought: a start gives the full health back
  const std::string p = "boss" + std::to_string(c.boss);
  f.press(p + "_start");
  const std::string what = p + " slos " + std::to_string(c.slos) + " energy " + std::to_string(c.energy);
  EXPECT_EQ(f.get<kolotitbossa>().energy, c.energyAfter) << what;
  // A refused start must leave 123 in place; a full health here would mean the boss was refilled
  // without being paid for.
  EXPECT_EQ(health, c.starts ? c.health : 123) << what;
  EXPECT_EQ(f.shown(p + "_fight"), c.starts) << what;
  EXPECT_EQ(f.shown(p + "_countdown"), c.starts) << what;
  EXPECT_EQ(f.shown(p + "_attack"), c.starts) << what;
  if (c.starts) {
    EXPECT_EQ(f.get<kolotitbossa>().energyText.text(), std::to_string(c.energyAfter));
  }
}

// A start costs 1 energy at slos 0 and 2 at slos 1: boss 2 at slos 1 goes from 3 to 1. The rows
// with slos 7 and -1 have 5 energy and still start nothing and spend nothing, so only 0 and 1
// count as difficulties.
INSTANTIATE_TEST_SUITE_P(
    BossStart, BossStartRow,
    ::testing::Values(StartRow{1, 0, 0, false, 0, 0}, StartRow{1, 0, 1, true, 0, 10000},
                      StartRow{1, 1, 1, false, 1, 0}, StartRow{1, 1, 2, true, 0, 200000},
                      StartRow{2, 0, 1, true, 0, 50000}, StartRow{2, 1, 3, true, 1, 310000},
                      StartRow{2, 1, 1, false, 1, 0}, StartRow{1, 7, 5, false, 5, 0},
                      StartRow{2, -1, 5, false, 5, 0}),
    [](const auto& row) {
      // gtest accepts only letters, digits and underscores in a case name and needs each one to be
      // unique. Boss, slos and energy together tell the rows apart, and the minus of slos -1 is
      // why the text goes through caseName.
      const StartRow& c = row.param;
      return caseName("boss" + std::to_string(c.boss) + "_slos" + std::to_string(c.slos) +
                      "_energy" + std::to_string(c.energy));
    });

// Each click is charged by itself: 2 energy pays for two normal starts, and the second puts the
// boss back from 40 to 10000.
TEST(BossStart, AStartDuringAFightSpendsAgain) {
  Timed f;
  f.get<kolotitbossa>().energy = 2;
  f.get<kolotitbossa>().OnClick();
  f.get<clickboss1>().scoreboss = 40;
  f.get<kolotitbossa>().OnClick();
  EXPECT_EQ(f.get<kolotitbossa>().energy, 0);
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 10000);
}

TEST(BossStart, EnergyLabelFollowsEnergy) {
  Timed f;
  f.get<kolotitbossa>().energy = 17;
  // The energy was written straight into the field, so it is the step that has to bring the label
  // up to date.
  f.stepOnce();
  EXPECT_EQ(f.get<kolotitbossa>().energyText.text(), "17");
}

TEST(Difficulty, SwitchAndCaptions) {
  Timed f;
  const char* normal[] = {"boss1_hp_normal", "boss2_hp_normal", "boss1_cost_normal", "boss2_cost_normal"};
  const char* hard[] = {"boss1_hp_hard", "boss2_hp_hard", "boss1_cost_hard", "boss2_cost_hard"};
  // Checks both sets at once, so captions of the two difficulties can never be on screen together
  // at any of the four checks.
  auto expectCaptions = [&](bool isHard, const char* when) {
    for (const char* o : normal) EXPECT_EQ(f.shown(o), !isHard) << o << " " << when;
    for (const char* o : hard) EXPECT_EQ(f.shown(o), isHard) << o << " " << when;
  };
  f.stepOnce();
  expectCaptions(false, "fresh");
  f.press("bosses_hard");
  EXPECT_EQ(f.get<bossslos>().slos, 1);
  // The press changes slos at once, but the captions are compared only after a step, which is when
  // they are brought in line.
  f.stepOnce();
  expectCaptions(true, "hard");
  f.get<bossslos>().slos = 7;  // another value leaves them as they are
  f.stepOnce();
  expectCaptions(true, "slos 7");
  f.press("bosses_normal");
  EXPECT_EQ(f.get<bossslos>().slos, 0);
  f.stepOnce();
  expectCaptions(false, "normal");
}

// Start, attack, tap to 0: the next step pays by the difficulty, marks the kill, stops the
// timer and puts the boss back at full health.
namespace {

// A won fight by boss and difficulty. health is the full value the boss returns to after the kill,
// and loot also names the test case, so it has to differ from row to row.
struct WinRow {
  int boss;
  int32_t slos;
  int32_t crystals;
  const char* loot;
  const char* otherLoot;
  int32_t health;
};
class BossWin : public ::testing::TestWithParam<WinRow> {};

}  // namespace

TEST_P(BossWin, WonOnBothDifficulties) {
  const WinRow& c = GetParam();
  Timed f;
  const std::string p = "boss" + std::to_string(c.boss);
  f.get<bossslos>().slos = c.slos;
  // Enough for the hard cost of 2; on normal one energy is simply left over.
  f.get<kolotitbossa>().energy = 2;
  // More than the largest health used here, 310000, so a single tap brings either boss to 0 or
  // below on both difficulties.
  f.g().damage = 400000;
  f.press(p + "_start");
  f.press(p + "_attack");
  // Four steps of 0.25 s take the timer off its full 10 seconds, so finding 10 after the kill
  // shows that it was put back.
  f.play(1.0f);
  f.press(p + "_target");
  // The tap only lowers the health. Reward, kill counts, loot panel and refill are checked after
  // this step, which notices the health at or below 0.
  f.stepOnce();
  const Story& m = storyState(f.world());
  const std::string what = p + " slos " + std::to_string(c.slos);
  EXPECT_EQ(f.g().crystall, c.crystals) << what;
  EXPECT_TRUE(f.shown(c.loot)) << what;
  EXPECT_FALSE(f.shown(c.otherLoot)) << what;
  EXPECT_FALSE(f.shown(p + "_fight")) << what;
  EXPECT_EQ(c.boss == 1 ? f.get<clickboss1>().scoreboss : f.get<clickboss2>().scoreboss, c.health);
  if (c.boss == 1) {
    EXPECT_EQ(f.get<boss1script>().schetboss, 0);
    EXPECT_EQ(f.get<boss1script>().timeStartboss, 10.0f);
    EXPECT_EQ(m.clickBoss1Kills, 1);
    // slos is 0 or 1 in these rows, so it doubles as the expected number of hard kills after one
    // win.
    EXPECT_EQ(m.clickBoss1HardKills, c.slos);
    EXPECT_EQ(f.get<quest1>().killtoxic, 1) << what;
    EXPECT_EQ(m.clickBoss2Kills, 0);
  } else {
    // Boss 2 is timed by boss3script; the number in the class name does not match the boss.
    EXPECT_EQ(f.get<boss3script>().schetboss, 0);
    EXPECT_EQ(f.get<boss3script>().timeStartboss, 10.0f);
    EXPECT_EQ(m.clickBoss2Kills, 1);
    EXPECT_EQ(m.clickBoss2HardKills, c.slos);
    EXPECT_EQ(f.get<quest1>().killtoxic, 0) << "only boss 1 counts for the quest";
    EXPECT_EQ(m.clickBoss1Kills, 0);
  }
  EXPECT_FALSE(f.shown(p + "_defeat")) << what;
  // 80 steps, twice the length of the timer: one still running would reach its end here and show
  // the defeat panel. They also give a repeated reward time to show up.
  f.play(20.0f);  // the stopped timer stays stopped
  EXPECT_FALSE(f.shown(p + "_defeat")) << what;
  EXPECT_EQ(f.g().crystall, c.crystals) << "one kill, one reward";
}

INSTANTIATE_TEST_SUITE_P(BossFight, BossWin,
                         ::testing::Values(WinRow{1, 0, 2, "boss1_loot", "boss1_loot_hard", 10000},
                                           WinRow{1, 1, 8, "boss1_loot_hard", "boss1_loot", 200000},
                                           WinRow{2, 0, 3, "boss2_loot", "boss2_loot_hard", 50000},
                                           WinRow{2, 1, 9, "boss2_loot_hard", "boss2_loot", 310000}),
                         [](const auto& row) { return caseName(row.param.loot); });

TEST(BossFight, HardKillsOfBossTwoAreCounted) {
  Timed f;
  f.get<bossslos>().slos = 1;
  for (int i = 0; i < 2; ++i) {
    // No start or energy is needed, as a step counts any health of 0 as a kill. That step also
    // refills the boss, so each round has to set 0 again; two hard kills at 9 crystals give 18.
    f.get<clickboss2>().scoreboss = 0;
    f.stepOnce();
  }
  EXPECT_EQ(storyState(f.world()).clickBoss2HardKills, 2);
  EXPECT_EQ(f.g().crystall, 18);
}

// The reward follows the difficulty at the kill; the health given at the start stays.
TEST(BossFight, SwitchingDifficultyDuringAFight) {
  Timed f;
  f.get<kolotitbossa>().energy = 1;
  f.get<kolotitbossa>().OnClick();
  // One click on a fresh game's switch goes from normal to hard while boss 1 already has its
  // normal 10000.
  f.get<bossslos>().OnClick();
  f.stepOnce();
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 10000);
  EXPECT_TRUE(f.shown("boss1_hp_hard"));
  // Equal to the health from the normal start, so one tap lands exactly on 0. The kill then pays
  // the hard 8 crystals instead of 2, and the refill is the hard 200000.
  f.g().damage = 10000;
  f.get<clickboss1>().OnClick();
  f.stepOnce();
  EXPECT_EQ(f.g().crystall, 8);
  EXPECT_EQ(storyState(f.world()).clickBoss1HardKills, 1);
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 200000);
}

TEST(BossFight, TapNeedsExactlyOneTouchAndMayGoBelowZero) {
  Timed f;
  clickboss1& b = f.get<clickboss1>();
  f.g().damage = 3000;
  // Any count other than one is ignored, none at all included; the health must still be full after
  // each try.
  for (const int32_t touches : {0, 2, 3}) {
    f.input.touches = touches;
    b.OnClick();
    EXPECT_EQ(b.scoreboss, 10000) << touches << " touches";
  }
  f.input.touches = 1;
  // Four taps of 3000 take 12000 from 10000. The health is not held at 0, and the label shows the
  // negative number as it is.
  for (int i = 0; i < 4; ++i) b.OnClick();
  EXPECT_EQ(b.scoreboss, -2000);
  EXPECT_EQ(b.scorebossText.text(), "-2000");
  // The kill test takes values below 0 too: -2000 pays the normal 2 crystals once and the boss is
  // full again.
  f.stepOnce();
  EXPECT_EQ(f.g().crystall, 2);
  EXPECT_EQ(b.scoreboss, 10000);
}

TEST(BossFight, EnergyChanceNeedsSkinTwo) {
  struct Case {
    int32_t skin2, draw;
    int32_t energy;
  };
  // Of these draws only 7 gives an energy; 6, 1 and 9 give none, so neither a neighbouring draw
  // nor the ends of this list count.
  for (const Case c : {Case{1, 7, 1}, Case{1, 6, 0}, Case{1, 1, 0}, Case{1, 9, 0}}) {
    for (int boss = 1; boss <= 2; ++boss) {
      // A new game for each boss and draw, so that energy won in one case cannot add to the next.
      Timed f;
      f.get<sprite2buy>().skin2active = c.skin2;
      f.force({c.draw});
      (boss == 1 ? f.get<clickboss1>().scoreboss : f.get<clickboss2>().scoreboss) = 0;
      f.stepOnce();
      EXPECT_EQ(f.get<kolotitbossa>().energy, c.energy) << "boss " << boss << " draw " << c.draw;
      EXPECT_EQ(boss == 1 ? f.get<clickboss1>().energyDraw : f.get<clickboss2>().energyDraw, c.draw);
      // The queued draw must have been taken, otherwise the energy seen would not have come from
      // it.
      EXPECT_EQ(f.random.forcedLeft(), 0u);
    }
  }
  Timed f;  // without skin 2 no draw is made
  f.force({7});
  f.get<clickboss1>().scoreboss = 0;
  f.get<clickboss2>().scoreboss = 0;
  f.stepOnce();
  EXPECT_EQ(f.random.forcedLeft(), 1u);
  EXPECT_EQ(f.get<kolotitbossa>().energy, 0);
}

TEST(BossFight, ResetButtonsRestoreFullHealth) {
  Timed f;
  // The reset buttons fill up by the current difficulty, so both bosses get their hard health and
  // not the normal 10000 and 50000.
  f.get<bossslos>().slos = 1;
  f.get<clickboss1>().scoreboss = 5;
  f.get<clickboss2>().scoreboss = 5;
  f.press("boss1_reset");
  f.press("boss2_reset");
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 200000);
  EXPECT_EQ(f.get<clickboss2>().scoreboss, 310000);
  f.get<bossslos>().slos = 2;  // no such difficulty: unchanged
  f.get<clickboss1>().scoreboss = 5;
  f.press("boss1_reset");
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 5);
}

TEST(BossFight, SetUpGivesTheHealthOfTheStoredDifficulty) {
  Timed f;
  f.get<bossslos>().slos = 1;
  // The pause stores slos and the restart reads it back. Set-up must fill the bosses after that
  // read, or they would start with the health of the normal difficulty.
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 200000);
  EXPECT_EQ(f.get<clickboss2>().scoreboss, 310000);
  EXPECT_EQ(f.get<clickboss3>().scoreboss3, 6500000);
}

// Steps of 0.5 s take 10 s to exactly 0: the fight is lost in that same step.
TEST(BossTimer, CountdownLandingExactlyOnZeroLosesTheFight) {
  Timed f;
  f.get<kolotitbossa>().energy = 1;
  f.press("boss1_start");
  f.press("boss1_attack");
  // Neither full nor 0, so the boss is not killed, and the check after the defeat can tell an
  // untouched health from a refilled one.
  f.get<clickboss1>().scoreboss = 777;
  f.play(1.5f, 0.5f);
  EXPECT_EQ(f.get<boss1script>().timerbossText.text(), "8") << "8.5 rounds to the even 8";
  // Sixteen more steps take 8.5 down to 0.5. Halves are exact in binary, so the time can be
  // compared with plain equality and the next step lands on 0 itself.
  f.play(8.0f, 0.5f);
  EXPECT_EQ(f.get<boss1script>().timeStartboss, 0.5f);
  EXPECT_FALSE(f.shown("boss1_defeat"));
  f.stepOnce(0.5f);
  const boss1script& t = f.get<boss1script>();
  EXPECT_EQ(t.timeStartboss, 10.0f);
  EXPECT_EQ(t.schetboss, 0);
  EXPECT_EQ(t.timerbossText.text(), "10");
  EXPECT_TRUE(f.shown("boss1_defeat"));
  EXPECT_TRUE(f.shown("boss1_defeat_mark"));
  EXPECT_FALSE(f.shown("boss1_attack"));
  EXPECT_FALSE(f.shown("boss1_countdown"));
  EXPECT_TRUE(f.shown("boss1_fight")) << "the fight panel stays for the extra-time offer";
  EXPECT_EQ(f.get<clickboss1>().scoreboss, 777) << "the boss keeps the health it had";
  EXPECT_EQ(f.g().crystall, 0);
}

TEST(BossTimer, LostOnHardToo) {
  Timed f;
  f.get<bossslos>().slos = 1;
  f.get<kolotitbossa>().energy = 2;
  f.press("boss2_start");
  f.press("boss2_attack");
  f.press("boss2_attack");  // a second press changes nothing
  // Twenty steps of half a second use up the 10 seconds exactly. Nobody tapped, so the boss keeps
  // its full hard health and no reward or kill is counted.
  f.play(10.0f, 0.5f);
  EXPECT_TRUE(f.shown("boss2_defeat"));
  EXPECT_EQ(f.get<clickboss2>().scoreboss, 310000);
  EXPECT_EQ(f.g().crystall, 0);
  EXPECT_EQ(storyState(f.world()).clickBoss2HardKills, 0);
}

TEST(BossTimer, IdleTimerStandsStill) {
  Timed f;
  // Three times the length of the timer, but no attack was pressed, so it must not have counted at
  // all.
  f.play(30.0f);
  EXPECT_EQ(f.get<boss1script>().timeStartboss, 10.0f);
  EXPECT_EQ(f.get<boss3script>().timerbossText.text(), "10");
  EXPECT_FALSE(f.shown("boss1_defeat"));
}

TEST(BossTimer, ATimeGivenAtZeroOrLessEndsAtTheFirstStep) {
  for (const float start : {0.0f, -3.0f}) {
    Timed f;
    // Boss 3's timer is boss5cript. No attack is pressed: a time already at or below 0 ends the
    // fight in the first step and returns to 10.
    f.get<boss5cript>().timeStartboss = start;
    f.stepOnce();
    EXPECT_EQ(f.get<boss5cript>().timeStartboss, 10.0f);
    EXPECT_TRUE(f.shown("boss3_defeat")) << start;
  }
}

// Lost fight, a video, the extra-time attack: 10 seconds, then the fight panel closes; the next
// extra time lasts 5 seconds. A kill does not stop it.
TEST(ExtraTime, TenSecondsThenFiveAndThePanelCloses) {
  Timed f;
  // Pays for both normal starts of this test, one before each extra time.
  f.get<kolotitbossa>().energy = 2;
  f.press("boss1_start");
  f.press("boss1_attack");
  f.play(10.0f, 0.5f);
  ASSERT_TRUE(f.shown("boss1_defeat"));
  f.press("boss1_extra_offer");
  EXPECT_EQ(f.ads.shows, 1);
  EXPECT_TRUE(f.shown("boss1_extra"));
  f.press("boss1_extra");
  // Nineteen steps leave 0.5 s. The label already reads 0 while the panel is still open, so it is
  // the time and not the label that decides the end.
  f.play(9.5f, 0.5f);
  EXPECT_TRUE(f.shown("boss1_fight"));
  EXPECT_EQ(f.get<boss2cript>().timerbossText2.text(), "0") << "0.5 rounds to the even 0";
  f.stepOnce(0.5f);
  const boss2cript& x = f.get<boss2cript>();
  // The full time comes back as 5 and not 10, which is what makes every later extra time shorter.
  EXPECT_EQ(x.timeStartboss2, 5.0f);
  EXPECT_EQ(x.schetboss2, 0);
  EXPECT_EQ(x.timerbossText2.text(), "5");
  EXPECT_FALSE(f.shown("boss1_fight"));
  EXPECT_FALSE(f.shown("boss1_extra"));
  EXPECT_FALSE(f.shown("boss1_defeat"));

  // The second time: 5 seconds, and a kill in between leaves the extra time running.
  f.press("boss1_start");
  f.press("boss1_attack");
  f.play(10.0f, 0.5f);
  f.press("boss1_extra_offer");
  f.press("boss1_extra");
  f.get<clickboss1>().scoreboss = 0;
  // The step that pays for the kill also takes half a second off the extra time. With the 4
  // seconds and the last half second below, that makes exactly 5.
  f.stepOnce(0.5f);
  EXPECT_EQ(f.g().crystall, 2);
  EXPECT_EQ(f.get<boss2cript>().schetboss2, 1);
  f.play(4.0f, 0.5f);
  EXPECT_EQ(f.get<boss2cript>().schetboss2, 1);
  f.stepOnce(0.5f);
  EXPECT_EQ(f.get<boss2cript>().schetboss2, 0);
  EXPECT_FALSE(f.shown("boss1_extra"));
}

TEST(ExtraTime, OfferRefusedWithoutAVideo) {
  Timed f;
  // With no video ready, each offer has to stop before the show: no extra-time button appears and
  // the count of shows stays 0.
  f.ads.ready_ = false;
  for (const char* offer : {"boss1_extra_offer", "boss2_extra_offer", "boss3_extra_offer"})
    f.press(offer);
  EXPECT_FALSE(f.shown("boss1_extra"));
  EXPECT_FALSE(f.shown("boss2_extra"));
  EXPECT_FALSE(f.shown("boss3_extra"));
  EXPECT_EQ(f.ads.shows, 0);
}

}  // namespace quir
