// The video offers: timed grants paid one second of game time after the press, the general
// offer's cool-down, the at-once rewards, the refusals without a video, and the service's set-up.
#include <gtest/gtest.h>

#include <functional>

#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/arena_offer.hpp"
#include "boosts/double_gold.hpp"
#include "bosses/arena.hpp"
#include "bosses/boss_fixture.hpp"
#include "bosses/kolotitbossa.hpp"
#include "loot/eggs.hpp"

namespace quir {

namespace {

struct GrantCase {
  const char* button;  // the scene object pressed
  std::function<int32_t&(Timed&)> reward;
  int32_t amount;
  const char* offerObject;  // hidden once a video is shown, or nullptr
};

const GrantCase kGrants[] = {
    {"boss1_loot_double", [](Timed& f) -> int32_t& { return f.g().crystall; }, 2, "boss1_loot"},
    {"boss1_loot_hard_double", [](Timed& f) -> int32_t& { return f.g().crystall; }, 8, "boss1_loot_hard"},
    {"boss2_loot_hard_double", [](Timed& f) -> int32_t& { return f.g().crystall; }, 9, "boss2_loot_hard"},
    {"bosses_yesenergy", [](Timed& f) -> int32_t& { return f.get<kolotitbossa>().energy; }, 1, nullptr},
    {"boosts_crystals_video", [](Timed& f) -> int32_t& { return f.g().crystall; }, 4, nullptr},
};

}  // namespace

TEST(TimedGrant, PaysOneSecondAfterThePressOnce) {
  for (const GrantCase& c : kGrants) {
    Timed f;
    reveal(f, c.button);
    f.press(c.button);
    reveal(f, c.button);  // the offer back on screen: the rule itself must refuse
    f.press(c.button);  // a second press while the timer runs pays nothing more
    EXPECT_EQ(f.ads.shows, 2) << c.button;
    EXPECT_EQ(c.reward(f), 0) << c.button << ": not at the press";
    if (c.offerObject) {
      EXPECT_FALSE(f.shown(c.offerObject)) << c.button;
    }
    f.play(0.75f);
    EXPECT_EQ(c.reward(f), 0) << c.button << " after 0.75 s";
    f.stepOnce();
    EXPECT_EQ(c.reward(f), c.amount) << c.button << " after 1 s";
    f.play(5.0f);
    EXPECT_EQ(c.reward(f), c.amount) << c.button << ": paid once";
  }
}

// At the physics step of the game, one second is 51 steps of 0.02 s in single precision.
TEST(TimedGrant, AtTheGamesOwnStep) {
  Timed f;
  reveal(f, "boss1_loot_hard_double");
  f.press("boss1_loot_hard_double");
  f.step(50);
  EXPECT_EQ(f.g().crystall, 0);
  f.step(1);
  EXPECT_EQ(f.g().crystall, 8);
}

// Without a video nothing happens: no video, no timer, no reward, the offer stays. butda2 once
// started its timer before asking, and paid for videos that never played.
TEST(TimedGrant, NoVideoReadyChangesNothing) {
  for (const GrantCase& c : kGrants) {
    Timed f;
    f.ads.ready_ = false;
    if (c.offerObject) f.world().scene().setShown(f.world().scene().find(c.offerObject), true);
    f.press(c.button);
    f.play(3.0f);
    EXPECT_EQ(f.ads.shows, 0) << c.button;
    EXPECT_EQ(c.reward(f), 0) << c.button;
    if (c.offerObject) {
      EXPECT_TRUE(f.shown(c.offerObject)) << c.button;
    }
  }
  Timed f;
  f.ads.ready_ = false;
  f.get<butda2>().OnClick();
  EXPECT_EQ(f.get<butda2>().schet, 0);
}

TEST(TimedGrant, StoredStateIsPickedUp) {
  struct Case {
    const char* text;
    float waitBefore;  // seconds with nothing paid yet (0: paid at the first step)
    int32_t crystals;
  };
  const Case cases[] = {
      {R"({"schet":0,"timeStart":1.0,"checkshow":1})", 0.0f, 2},  // a grant pending
      {R"({"schet":1,"timeStart":0.5,"checkshow":0})", 0.25f, 2},
      {R"({"schet":1,"timeStart":-3,"checkshow":0})", 0.0f, 2},
      {R"({"schet":1,"timeStart":3e38,"checkshow":0})", 0.0f, 2},  // would never count down
      {R"({"schet":0,"timeStart":1.0,"checkshow":7})", 0.0f, 0},   // not a pending flag
  };
  for (const Case& c : cases) {
    Timed f;
    f.store.set("NE", c.text);
    f.restart();
    if (c.waitBefore > 0.0f) {
      f.play(c.waitBefore);
      EXPECT_EQ(f.g().crystall, 0) << c.text;
    }
    f.stepOnce();
    EXPECT_EQ(f.g().crystall, c.crystals) << c.text;
    const butda2& b = f.get<butda2>();
    if (c.crystals) {
      EXPECT_EQ(b.checkshow, 0) << c.text;
      EXPECT_EQ(b.schet, 0) << c.text;
      EXPECT_EQ(b.timeStart, 1.0f) << c.text;
    }
  }
}

// 4 crystals a second after the press; the offer is away from the next step and back 300 s after
// the press.
TEST(GeneralOffer, CoolsDownForThreeHundredSeconds) {
  Timed f;
  f.press("boosts_crystals_video");
  EXPECT_TRUE(f.shown("boosts_crystals_video")) << "hidden by the next step";
  f.stepOnce();
  EXPECT_FALSE(f.shown("boosts_crystals_video"));
  f.play(0.75f);
  EXPECT_EQ(f.g().crystall, 4);
  f.play(298.75f);
  EXPECT_EQ(f.g().crystall, 4);
  EXPECT_FALSE(f.shown("boosts_crystals_video"));
  EXPECT_EQ(f.get<adthree>().timeStart2, 0.25f);
  f.stepOnce();
  EXPECT_TRUE(f.shown("boosts_crystals_video"));
  EXPECT_EQ(f.get<adthree>().schet1, 0);
  EXPECT_EQ(f.get<adthree>().timeStart2, 300.0f);
}

TEST(GeneralOffer, StoredCoolDownGoesOnAndAHugeOneEnds) {
  Timed f;
  f.press("boosts_crystals_video");
  f.play(100.0f);
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<adthree>().timeStart2, 200.0f);
  f.play(199.75f);
  EXPECT_FALSE(f.shown("boosts_crystals_video"));
  f.stepOnce();
  EXPECT_TRUE(f.shown("boosts_crystals_video"));

  f.store.set("QQ", R"({"schet1":1,"timeStart2":1e30})");
  f.restart();
  f.stepOnce();
  EXPECT_TRUE(f.shown("boosts_crystals_video"));
  EXPECT_EQ(f.get<adthree>().schet1, 0);
}

TEST(InstantOffer, PaysAtThePress) {
  Timed f;
  f.world().scene().setShown(f.world().scene().find("boss2_loot"), true);
  f.press("boss2_loot_double");
  EXPECT_EQ(f.g().crystall, 3);
  EXPECT_FALSE(f.shown("boss2_loot"));
  f.press("boosts_pearl_video");
  EXPECT_EQ(f.g().shemchug, 1);
  EXPECT_EQ(f.ads.shows, 2);
  f.ads.ready_ = false;
  f.press("boss2_loot_double");
  f.press("boosts_pearl_video");
  EXPECT_EQ(f.g().crystall, 3);
  EXPECT_EQ(f.g().shemchug, 1);
  EXPECT_EQ(f.ads.shows, 2);
}

// Each offer initialises the service once before the first step, with its own game identifier,
// and only where the service is supported.
TEST(AdService, EachOfferInitialisesWithItsIdentifier) {
  Settings s;
  s.ads.firstGameId = "1111111";
  s.ads.secondGameId = "2222222";
  Timed f(s);
  World& w = f.world();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { w.get<adthree>().setup(); }, "1111111"},
      {[&] { w.get<yesenergy>().setup(); }, "1111111"},
      {[&] { w.get<yesshemchug>().setup(); }, "1111111"},
      {[&] { w.get<adsarena>().setup(); }, "1111111"},
      {[&] { w.get<butda2>().setup(); }, "2222222"},
      {[&] { w.get<butda2ha>().setup(); }, "2222222"},
      {[&] { w.get<butda3>().setup(); }, "2222222"},
      {[&] { w.get<butda3ha>().setup(); }, "2222222"},
      {[&] { w.get<buttonda>().setup(); }, "2222222"},
      {[&] { w.get<buttonda2>().setup(); }, "2222222"},
      {[&] { w.get<button3da>().setup(); }, "2222222"},
      {[&] { w.get<doublegold>().setup(); }, "2222222"},
  };
  for (const auto& [setup, id] : cases) {
    f.ads.supported_ = true;
    f.ads.initializedWith.clear();
    setup();
    EXPECT_EQ(f.ads.initializedWith, id);
    EXPECT_FALSE(f.ads.testMode_);
    f.ads.supported_ = false;
    f.ads.initializedWith.clear();
    setup();
    EXPECT_EQ(f.ads.initializedWith, "");
  }
}

// A service no offer initialised has no video ready, whatever it would answer: on a device
// without it every video offer of the game does nothing at all, compared with the same game left
// alone.
TEST(AdService, NeverInitialisedHasNoVideoForAnyOffer) {
  const char* const offers[] = {"adthree",  "butda2",    "butda2ha",  "butda3",    "butda3ha",
                                "yesenergy", "yesshemchug", "buttonda", "buttonda2", "button3da",
                                "doublegold", "but1kk",   "adsarena",  "casinoad"};
  Settings s;
  s.ads.supported = false;
  for (const char* offer : offers) {
    Timed pressed(s), left(s);
    for (Timed* f : {&pressed, &left}) {
      f->ads.supported_ = false;
      f->ads.ready_ = true;
      f->restart();  // a launch on a device without the service
      f->get<eggb1>().hpeggone = 5000000;  // an egg for the speed-up to hurry
    }
    const ComponentInfo* ci = pressed.world().component(offer);
    ASSERT_NE(ci, nullptr) << offer;
    ci->handler("OnClick")->call(ci->self, "");
    pressed.play(3.0f);
    left.play(3.0f);
    EXPECT_EQ(pressed.ads.shows, 0) << offer;
    const auto& a = pressed.world().components();
    const auto& b = left.world().components();
    for (size_t c = 0; c < a.size(); ++c)
      for (size_t i = 0; i < a[c].fields.size(); ++i) {
        const auto value = [](const FieldAccess& f) { return f.i ? double(*f.i) : double(*f.f); };
        EXPECT_EQ(value(a[c].fields[i]), value(b[c].fields[i]))
            << offer << ": " << a[c].name << "." << a[c].fields[i].name;
      }
    Scene& sa = pressed.world().scene();
    Scene& sb = left.world().scene();
    for (int32_t id = 0; id < static_cast<int32_t>(sa.source().objects.size()); ++id)
      EXPECT_EQ(sa.shown(id), sb.shown(id)) << offer << ": " << sa.source().objects[id].name;
  }
}

// Once some offer initialised it, the service's own answer counts again.
TEST(AdService, ReadyOnceInitialisedInThisLaunch) {
  Timed f;
  f.ads.ready_ = true;
  reveal(f, "boss2_loot_double");
  f.press("boss2_loot_double");
  EXPECT_EQ(f.g().crystall, 3);
  f.ads.supported_ = false;
  f.restart();
  f.get<butda3>().OnClick();
  EXPECT_EQ(f.g().crystall, 0) << "a new launch, nobody initialised the service";
  f.ads.supported_ = true;
  f.restart();
  f.get<butda3>().OnClick();
  EXPECT_EQ(f.g().crystall, 3);
}

}  // namespace quir
