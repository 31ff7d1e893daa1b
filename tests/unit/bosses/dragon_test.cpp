// The dragon: the fight's start and its 1500-second cooldown, the cut for 50 tokens, the dragon
// fight's kill, the world boss and the fire eye.
#include <gtest/gtest.h>

#include <climits>

#include "boss_fixture.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/clickbosses.hpp"
#include "bosses/dragon.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"
#include "heroes/molitwaone.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

TEST(DragonCooldown, StartOnceThenReadyAfter1500Seconds) {
  Timed f;
  f.stepOnce();
  EXPECT_EQ(f.get<skorrathregen>().mintext.text(), "1500sec (25min)");
  f.get<kolotitbossa>().energy = 3;
  // An odd leftover, so that the refill to 6500000 at the start can be seen. The same value is set
  // again below to show that a refused start does not refill.
  f.get<clickboss3>().scoreboss3 = 9;
  f.press("boss3_start");
  EXPECT_EQ(f.get<skorrathregen>().skr_gotow, 0);
  EXPECT_EQ(f.get<clickboss3>().scoreboss3, 6500000);
  EXPECT_EQ(f.get<kolotitbossa>().energy, 3) << "the dragon costs no energy";
  EXPECT_TRUE(f.shown("boss3_fight"));
  EXPECT_TRUE(f.shown("boss3_attack"));
  EXPECT_TRUE(f.shown("boss3_countdown"));

  f.get<clickboss3>().scoreboss3 = 9;
  f.press("boss3_start");  // not ready: nothing
  EXPECT_EQ(f.get<clickboss3>().scoreboss3, 9);

  // 2999 steps of half a second. The last one starts with 1.0 left, writes "1sec", and leaves 0.5
  // for the step that follows.
  f.play(1499.5f, 0.5f);
  EXPECT_EQ(f.get<skorrathregen>().skr_gotow, 0);
  EXPECT_EQ(f.get<skorrathregen>().mintext.text(), "1sec (25min)") << "written before the step counts";
  f.stepOnce(0.5f);
  EXPECT_EQ(f.get<skorrathregen>().skr_gotow, 1);
  EXPECT_EQ(f.get<skorrathregen>().timeStart, 1500.0f);
  f.play(10.0f, 0.5f);
  EXPECT_EQ(f.get<skorrathregen>().timeStart, 1500.0f) << "ready: the timer stands still";
}

TEST(DragonCooldown, CutShortForFiftyTokens) {
  Timed f;
  molitwaone& m = f.get<molitwaone>();
  skorrathregen& r = f.get<skorrathregen>();
  // Calls the start's handler directly, which sets the cooldown running; 100 seconds then bring it
  // from 1500 to 1400.
  f.get<kolotitboss3>().OnClick();
  f.play(100.0f);
  m.eggpas = 49;
  f.press("boss3_cut");
  EXPECT_EQ(m.eggpas, 49);
  EXPECT_EQ(r.timeStart, 1400.0f);
  // Exactly the price, which leaves zero tokens. The cut puts the timer at 2 seconds, so seven
  // steps of 0.25 leave 0.25 and the eighth makes the dragon ready.
  m.eggpas = 50;
  f.press("boss3_cut");
  EXPECT_EQ(m.eggpas, 0);
  f.play(1.75f);
  EXPECT_EQ(r.skr_gotow, 0);
  f.stepOnce();
  EXPECT_EQ(r.skr_gotow, 1);

  // Ready already: the tokens go all the same, only the label changes.
  m.eggpas = 120;
  f.press("boss3_cut");
  EXPECT_EQ(m.eggpas, 70);
  f.stepOnce();
  EXPECT_EQ(r.mintext.text(), "2sec (25min)");
  EXPECT_EQ(r.skr_gotow, 1);
}

TEST(DragonFight, KillPaysGemsWhateverTheDifficulty) {
  for (const int32_t slos : {0, 1}) {
    Timed f;
    f.get<bossslos>().slos = slos;
    f.get<sprite2buy>().skin2active = 1;
    // Queues a single random number. It must still be there after the kill, which proves that
    // nothing was drawn.
    f.force({7});
    f.press("boss3_start");
    f.press("boss3_attack");
    f.play(2.0f);
    f.input.touches = 2;  // the dragon takes every tap
    // Equal to the dragon's full health, so one tap brings it to exactly zero.
    f.g().damage = 6500000;
    f.press("boss3_target");
    EXPECT_EQ(f.get<clickboss3>().scoreboss3, 0);
    // The tap only takes the health down; the reward, the loot window and the reset of health and
    // fight timer are checked after this step.
    f.stepOnce();
    EXPECT_EQ(f.get<molitwaone>().almas, 10);
    EXPECT_EQ(f.g().crystall, 0);
    EXPECT_EQ(f.get<kolotitbossa>().energy, 0);
    EXPECT_EQ(f.random.forcedLeft(), 1u) << "no energy draw for the dragon";
    EXPECT_TRUE(f.shown("boss3_loot"));
    EXPECT_FALSE(f.shown("boss3_fight"));
    EXPECT_EQ(f.get<clickboss3>().scoreboss3, 6500000);
    EXPECT_EQ(f.get<boss5cript>().schetboss, 0);
    EXPECT_EQ(f.get<boss5cript>().timeStartboss, 10.0f);
  }
}

TEST(WorldBoss, DeadForGoodAt149999) {
  struct Case {
    int32_t hp, pawlin, tap;
    bool dead;
    int32_t hpAfterStep;
  };
  // Death comes at 149999 or less, so 150000 survives until a tap of 1. Zero health with
  // skorrathpawlin at 0 is refilled to 100000000 and the flag set; the same zero with the flag at
  // 1 means dead. Minus 5 is dead even with the flag at 0, since the refill needs exactly zero.
  const Case cases[] = {
      {150000, 1, 1, true, 149999},  {150001, 1, 1, false, 150000},
      {150000, 1, 0, false, 150000}, {0, 0, 0, false, 100000000},  // a roster from before
      {0, 1, 0, true, 0},            {-5, 0, 0, true, -5},
  };
  for (const Case& c : cases) {
    Timed f;
    molitwaone& m = f.get<molitwaone>();
    m.skorrathhp = c.hp;
    m.skorrathpawlin = c.pawlin;
    f.g().damage = c.tap;
    // A zero in the tap column means no press at all: those rows test what the step makes of the
    // stored values.
    if (c.tap) f.press("skorrath_boss");
    f.stepOnce();
    EXPECT_EQ(m.skorrathdead, c.dead ? 1 : 0) << c.hp << " " << c.pawlin;
    EXPECT_EQ(m.skorrathhp, c.hpAfterStep) << c.hp;
    EXPECT_EQ(f.shown("skorrath_boss"), !c.dead) << c.hp;
    EXPECT_EQ(m.skorrathpawlin, c.pawlin == 0 && c.hp == 0 ? 1 : c.pawlin) << c.hp;
  }
}

TEST(WorldBoss, LabelTapsAndTheCounterFloor) {
  Timed f;
  f.stepOnce();
  EXPECT_EQ(f.get<skorrathbattle>().skorrathhptext.text(), "100000000 ХП");
  // Empties the journal so that the animation found below can only come from the tap.
  f.world().scene().clearJournal();
  f.g().damage = 1000;
  // The tap counts with three fingers down, and takes the damage once: 100000000 less 1000.
  f.input.touches = 3;
  f.press("skorrath_boss");
  EXPECT_EQ(f.get<molitwaone>().skorrathhp, 99999000);
  EXPECT_TRUE(f.played("skorrathbattle.skorrathanim", "skorrathanim"));
  // Taps go on after the death and stop at the counter's limit.
  f.get<molitwaone>().skorrathhp = INT_MIN + 5;
  // Only 5 remain above the smallest int32_t while the tap takes 1000, so a plain subtraction
  // would overflow. The result has to stop at INT_MIN.
  f.press("skorrath_boss");
  EXPECT_EQ(f.get<molitwaone>().skorrathhp, INT_MIN);
  f.stepOnce();
  EXPECT_EQ(f.get<molitwaone>().skorrathdead, 1);
}

TEST(FireEye, PlaysEveryStep) {
  Timed f;
  for (int i = 0; i < 2; ++i) {
    // Cleared in each round, or the first step's entry would satisfy the second check as well.
    f.world().scene().clearJournal();
    f.stepOnce();
    EXPECT_TRUE(f.played("fireeyea.fireeye", "fireeye"));
  }
}

}  // namespace quir
