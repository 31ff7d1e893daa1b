// Counters that can run away stop at the 32-bit limits instead of wrapping (the sanitizer build
// turns any overflow into a failure).
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "battle_fixture.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "heroes/molitwaone.hpp"
#include "shop/abilities.hpp"

namespace quir {

// Each row is a closed scenario: setup writes extreme values straight into the fields, act runs a
// kill, taps or steps, and check reads the results back. The starting values sit on a limit or so
// near it that unguarded 32-bit arithmetic would overflow, so an expected INT32_MAX or INT32_MIN
// means the sum was clamped.
TEST(Saturation, CountersStopAtTheLimits) {
  struct Case {
    const char* what;
    // All three callbacks receive the same Battle, so check sees exactly what setup and act left
    // behind.
    std::function<void(Battle&)> setup;
    std::function<void(Battle&)> act;
    std::function<void(Battle&)> check;
  } cases[] = {
      {"money of a kill", [](Battle& f) { f.g().money = INT32_MAX; f.g().goldschet123 = 1; },
       [](Battle& f) { f.kill(); }, [](Battle& f) { EXPECT_EQ(f.g().money, INT32_MAX); }},
      {"hit points of a huge level",
       [](Battle& f) { f.g().level = INT32_MAX; f.g().killstat = 9; f.g().sotka = 1; },
       [](Battle& f) { f.kill(); },
       [](Battle& f) {
         // The level has no room to rise, and hit points derived from it must clamp too instead of
         // turning negative, which would look like a dead enemy.
         EXPECT_EQ(f.g().score, INT32_MAX);
         EXPECT_EQ(f.g().level, INT32_MAX);
       }},
      {"potion tap of the largest damage",
       [](Battle& f) { f.g().damage = INT32_MAX; f.g().doubleschetone = 1; f.g().score = -5; },
       [](Battle& f) { f.tap(); f.tap(); }, [](Battle& f) { EXPECT_EQ(f.g().score, INT32_MIN); }},
      {"mini-boss of a huge enemy",
       [](Battle& f) { f.g().level = 5; f.g().score = INT32_MAX; },
       [](Battle& f) { f.step(); }, [](Battle& f) { EXPECT_EQ(f.g().minibosshp, INT32_MAX); }},
      {"mini-boss reward",
       [](Battle& f) {
         f.g().level = INT32_MAX;
         f.g().money = 5;
         f.g().minibossactive = 1;
         // eggpas starts full while money starts at 5, so one reward tests both a counter already
         // at the limit and one driven up to it.
         f.get<molitwaone>().eggpas = INT32_MAX;
       },
       [](Battle& f) { f.step(); },
       [](Battle& f) {
         EXPECT_EQ(f.g().money, INT32_MAX);
         EXPECT_EQ(f.get<molitwaone>().eggpas, INT32_MAX);
         EXPECT_EQ(f.g().minibossrewardText.text(), "2147483647");
       }},
      {"experience and character level",
       [](Battle& f) {
         f.g().exp = INT32_MAX;
         // With needexp at the bottom, exp is far above it and the kill levels up. needexp ends
         // 150 higher although tek_lvl cannot move, so a full level counter does not stop the
         // threshold from advancing.
         f.g().needexp = INT32_MIN;
         f.g().tek_lvl = INT32_MAX;
       },
       [](Battle& f) { f.kill(); },
       [](Battle& f) {
         EXPECT_EQ(f.g().exp, INT32_MAX);
         EXPECT_EQ(f.g().tek_lvl, INT32_MAX);
         EXPECT_EQ(f.g().needexp, INT32_MIN + 150);
       }},
      {"grants on the largest damage",
       [](Battle& f) {
         // Only 10 points of room are left, so a larger grant must stop at the limit.
         f.g().damage = INT32_MAX - 10;
         f.get<passivedamage>().damage_sec = INT32_MAX;
         premiumOwned(f.world(), PremiumCorvel) = hatOwned(f.world(), 5) = 1;
       },
       [](Battle& f) { f.step(); },
       [](Battle& f) {
         EXPECT_EQ(f.g().damage, INT32_MAX);
         EXPECT_EQ(f.get<passivedamage>().damage_sec, INT32_MAX);
       }},
      {"passive hit on the lowest hit points",
       [](Battle& f) {
         // One point of room remains below: INT32_MIN + 1 less a hit of INT32_MAX would be
         // -4294967294, and the score must stop at INT32_MIN.
         f.g().score = INT32_MIN + 1;
         f.g().level = 0;  // no new hit points
         passivedamage& p = f.get<passivedamage>();
         p.damage_sec = INT32_MAX;
         p.timeStartx = 0.1205f;  // the hit lands in the next step
       },
       [](Battle& f) { f.step(); }, [](Battle& f) { EXPECT_EQ(f.g().score, INT32_MIN); }},
      {"chapter, boss energy, arena and mini-boss counters",
       [](Battle& f) {
         Game& g = f.g();
         g.level = g.sotka = INT32_MAX;
         // Counters placed on the limit itself would overflow at a single plain increment.
         g.glawa = INT32_MAX;
         g.threeh = INT32_MAX;
         g.battlewhod = INT32_MAX;
         g.nullobj = INT32_MAX - 20;
         f.get<kolotitbossa>().energy = INT32_MAX;
       },
       [](Battle& f) { f.step(2); },
       [](Battle& f) {
         Game& g = f.g();
         EXPECT_EQ(g.sotka, INT32_MAX);
         EXPECT_EQ(g.glawa, INT32_MAX);
         EXPECT_EQ(g.threeh, INT32_MAX);
         EXPECT_EQ(g.battlewhod, INT32_MAX);
         EXPECT_EQ(f.get<kolotitbossa>().energy, INT32_MAX);
       }},
      {"achievement crystals",
       [](Battle& f) { f.g().crystall = INT32_MAX - 1; f.get<buysec1>().lvlupsecone = 30; },
       [](Battle& f) { f.step(); }, [](Battle& f) { EXPECT_EQ(f.g().crystall, INT32_MAX); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Battle for each row keeps the extreme values of one case out of the next.
    Battle f;
    c.setup(f);
    c.act(f);
    c.check(f);
  }
}

}  // namespace quir
