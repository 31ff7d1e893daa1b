// Double gold by video and free, sharing one flag, and the damage potion.
#include <gtest/gtest.h>

#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "bosses/boss_fixture.hpp"

namespace quir {

TEST(DoubleGold, NoVideoNoBoost) {
  Timed f;
  f.ads.ready_ = false;
  f.press("boosts_gold_video");
  f.stepOnce();
  EXPECT_EQ(f.g().goldschet123, 0);
  EXPECT_EQ(f.get<doublegold>().newschet, 0);
  EXPECT_TRUE(f.shown("boosts_gold_video"));
}

// The flag holds for 60 s of game time, the timer display goes when it drops, and the offer
// comes back 180 s after the press. At steps that add up to 120 exactly the boost must not start
// a second minute.
TEST(DoubleGold, SixtySecondsAndTheOfferBackAtOneEighty) {
  for (const float dt : {0.25f, 0.5f, 0.02f}) {
    Timed f;
    f.press("boosts_gold_video");
    EXPECT_EQ(f.g().goldschet123, 1);
    EXPECT_FALSE(f.shown("boosts_gold_video"));
    f.stepOnce(dt);
    EXPECT_TRUE(f.shown("boosts_gold_timer")) << "shown by the free offer's step";
    EXPECT_EQ(f.get<doublegold>().gtimerText.text(), "60");
    f.play(60.0f - 2 * dt, dt);
    EXPECT_EQ(f.g().goldschet123, 1) << dt;
    f.stepOnce(dt);
    EXPECT_EQ(f.g().goldschet123, 0) << dt;
    EXPECT_FALSE(f.shown("boosts_gold_timer")) << dt;
    EXPECT_EQ(f.get<doublegold>().goldTimer, 60.0f);
    int stepsOn = 0;
    for (int i = 0; i < static_cast<int>(120.0f / dt) - 2; ++i) {
      f.stepOnce(dt);
      stepsOn += f.g().goldschet123;
    }
    EXPECT_EQ(stepsOn, 0) << dt << ": no second minute";
    EXPECT_FALSE(f.shown("boosts_gold_video")) << dt;
    f.play(2 * dt, dt);
    EXPECT_TRUE(f.shown("boosts_gold_video")) << dt;
    EXPECT_EQ(f.get<doublegold>().newschet, 0);
    EXPECT_EQ(f.get<doublegold>().timeStartmoney, 40.0f);
  }
}

TEST(DoubleGold, KillsPayDoubleWhileOn) {
  Timed f;
  f.g().level = 7;
  f.press("boosts_gold_video");
  f.stepOnce();
  f.g().score = 0;
  f.stepOnce();
  EXPECT_EQ(f.g().money, 14);
}

TEST(DoubleGold, LabelsShowWholeSeconds) {
  Timed f;
  f.press("boosts_gold_free");
  f.play(59.5f);
  EXPECT_EQ(f.get<doublegoldp>().gtimerText.text(), "1") << "0.75 left, written before the count";
  f.stepOnce();
  EXPECT_EQ(f.get<doublegoldp>().gtimerText.text(), "0") << "0.5 left";
  EXPECT_EQ(f.g().goldschet123, 1);
  f.stepOnce();
  EXPECT_EQ(f.g().goldschet123, 0);
}

// Both gold components count while the shared flag is on, and the one that steps first ends it:
// the other's time must come back to a full minute too, or its next boost would last a step.
TEST(DoubleGold, EveryFreeBoostLastsAMinute) {
  Timed f;
  for (int use = 0; use < 3; ++use) {
    f.press("boosts_gold_free");
    f.play(59.75f);
    EXPECT_EQ(f.g().goldschet123, 1) << "use " << use;
    f.stepOnce();
    EXPECT_EQ(f.g().goldschet123, 0) << "use " << use;
    EXPECT_EQ(f.get<doublegoldp>().goldTimer, 60.0f);
    EXPECT_EQ(f.get<doublegold>().goldTimer, 60.0f);
    f.play(120.0f);
    EXPECT_TRUE(f.shown("boosts_gold_free"));
  }
}

TEST(DoubleGold, FreeOfferDuringAVideoBoostAndItsOwnCoolDown) {
  Timed f;
  f.press("boosts_gold_video");
  f.play(20.0f);
  f.press("boosts_gold_free");
  EXPECT_FALSE(f.shown("boosts_gold_free"));
  f.play(39.75f);
  EXPECT_EQ(f.g().goldschet123, 1);
  f.stepOnce();
  EXPECT_EQ(f.g().goldschet123, 0) << "the boost ends at 60 s as before";
  f.play(139.75f);
  EXPECT_FALSE(f.shown("boosts_gold_free"));
  f.stepOnce();
  EXPECT_TRUE(f.shown("boosts_gold_free")) << "180 s after its own press";
  EXPECT_EQ(f.get<doublegoldp>().timeStartmoney, 180.0f);
}

TEST(DoubleGold, ARunningBoostContinuesAfterARestart) {
  Timed f;
  f.press("boosts_gold_video");
  f.play(30.0f);
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<doublegold>().goldTimer, 30.0f);
  EXPECT_EQ(f.get<doublegold>().timeStartmoney, 150.0f);
  f.play(29.75f);
  EXPECT_EQ(f.g().goldschet123, 1);
  f.stepOnce();
  EXPECT_EQ(f.g().goldschet123, 0);
  f.play(120.0f);
  EXPECT_TRUE(f.shown("boosts_gold_video"));
}

// A stored cool-down past 180 s would hold the flag on for ever; it ends at the next step.
TEST(DoubleGold, AHugeStoredCoolDownEnds) {
  Timed f;
  f.store.set("PV", R"({"newschet":0,"timeStartmoney":3e38,"goldTimer":1e30})");
  f.restart();
  f.stepOnce();
  f.stepOnce();
  EXPECT_EQ(f.g().goldschet123, 0);
  EXPECT_EQ(f.get<doublegold>().timeStartmoney, 40.0f);
  EXPECT_EQ(f.get<doublegold>().goldTimer, 60.0f);
}

TEST(DamagePotion, ThirtySecondsOfDoubleTaps) {
  Timed f;
  f.g().craftitemone = 2;
  f.stepOnce();
  ASSERT_TRUE(f.shown("craftitemoneObject"));
  f.press("craftitemoneObject");
  EXPECT_EQ(f.g().craftitemone, 1);
  EXPECT_EQ(f.g().elixircount, 1);
  EXPECT_EQ(f.g().doubleschetone, 1);
  f.stepOnce();
  EXPECT_FALSE(f.shown("boosts_potion_offer"));
  EXPECT_TRUE(f.shown("boosts_potion_timer"));
  EXPECT_EQ(f.get<doubleuron>().timerText.text(), "30");
  f.get<doubleuron>().OnClick();  // another potion does not extend the boost
  EXPECT_EQ(f.g().craftitemone, 0);
  f.play(29.5f);
  EXPECT_EQ(f.g().doubleschetone, 1);
  EXPECT_EQ(f.get<doubleuron>().timerText.text(), "0");
  f.stepOnce();
  EXPECT_EQ(f.g().doubleschetone, 0);
  EXPECT_FALSE(f.shown("boosts_potion_timer"));
  EXPECT_EQ(f.get<doubleuron>().doubleTimer, 30.0f);
  EXPECT_TRUE(f.shown("boosts_potion_offer"));
  f.stepOnce();
  EXPECT_FALSE(f.shown("craftitemoneObject")) << "no potion left";
}

TEST(DamagePotion, WithoutAPotionTheStockGoesNegative) {
  Timed f;
  f.get<doubleuron>().OnClick();
  EXPECT_EQ(f.g().craftitemone, -1);
  EXPECT_EQ(f.g().doubleschetone, 1);
}

TEST(DamagePotion, ARunningBoostContinuesAfterARestart) {
  Timed f;
  f.g().craftitemone = 1;
  f.get<doubleuron>().OnClick();
  f.play(10.0f);
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<doubleuron>().doubleTimer, 20.0f);
  EXPECT_EQ(f.g().doubleschetone, 1);
  f.play(20.0f);
  EXPECT_EQ(f.g().doubleschetone, 0);
}

}  // namespace quir
