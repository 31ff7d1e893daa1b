// Hero level-ups, ascensions and soul sales: the gates, the costs, the caps kept by hiding the
// controls, and one hero taken from level 1 to 60 through the controls a player can see.
#include <gtest/gtest.h>

#include <limits>

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "heroes/by_name.hpp"
#include "heroes/hero_actions.hpp"
#include "heroes/roster.hpp"

namespace quir {
namespace {

using test::member;
using test::shown;

struct HeroNames {
  const char* key;  // the scene's hero panel is heroes_<key>
  const char* souls;
  const char* level;
  const char* levelUp;
  const char* levelLabel;
  const char* ascension;
  const char* sale;
};
const HeroNames kHeroes[] = {
    {"nerith", "countnerith", "lvlnerith", "lvlupnerith", "nerithlvltext", "barnerithup",
     "sellsoulnerith"},
    {"seffa", "countseffa", "lvlseffa", "lvlupseffa", "seffalvltext", "barseffaup",
     "sellsoulseffa"},
    {"ilvane", "countilvane", "lvlilvane", "lvlupilvane", "ilvanelvltext", "barilvaneup",
     "sellsoulilvane"},
    {"wendral", "countwendral", "lvlwendral", "lvlupwendral", "wendrallvltext", "barwendralup",
     "sellsoulwendral"},
    {"vardun", "countvardun", "lvlvardun", "lvlupvardun", "vardunlvltext", "barvardunup",
     "sellsoulvardun"},
    {"pimsy", "countpimsy", "lvlpimsy", "lvluppimsy", "pimsylvltext", "barpimsy",
     "sellsoulpimsy"},
    {"halvra", "counthalvra", "lvlhalvra", "lvluphalvra", "halvralvltext", "barhalvra",
     "sellsoulhalvra"},
    {"corvel", "countcorvel", "lvlcorvel", "lvlupcorvel", "corvellvltext", "Barcorvel",
     "sellsoulcorvel"},
    {"tindra", "counttindra", "lvltindra", "lvluptindra", "tindralvltext", "bartindra",
     "sellsoultindra"},
    {"orlith", "countorlith", "lvlorlith", "lvluporlith", "orlithlvltext", "barorlith",
     "sellsoulorlith"},
    {"bressa", "countbressa", "lvlbressa", "lvlupbressa", "bressalvltext", "barbressa",
     "sellsoulbressa"},
};

// What opens each hero's level-ups: a member set to the value that opens it (closed below).
struct Gate {
  const char* component;
  const char* name;
  int32_t opens;
};
const Gate kGates[] = {
    {nullptr, nullptr, 0},          {"sprite2buy", "skin2active", 1},
    {"sprite3buy", "skin3active", 1}, {"Game", "tek_lvl", 4},
    {"Game", "premium", 1},         {"Game", "premium2", 1},
    {"Game", "premium3", 1},        {"Game", "premium4", 1},
    {"Game", "premium5", 1},        {"Game", "premium6", 1},
    {"Game", "premium7", 1},
};

void giveMasksAndMushrooms(WorldFixture& f, int32_t masks, int32_t mushrooms) {
  f.get<Game>().bones = masks;
  f.get<Game>().bolt = mushrooms;
}

TEST(HeroLevelUp, EachHeroLevelsOnlyPastItsGate) {
  for (size_t h = 0; h < std::size(kHeroes); ++h) {
    const HeroNames& n = kHeroes[h];
    const Gate& g = kGates[h];
    SCOPED_TRACE(n.levelUp);
    WorldFixture f;
    giveMasksAndMushrooms(f, 10, 10);
    if (g.component) {
      member(f, g.component, g.name) = g.opens - 1;
      test::press(f, n.levelUp, "OnClick");
      EXPECT_EQ(member(f, "molitwaone", n.level), 1) << "gate closed";
      EXPECT_EQ(f.get<Game>().bones, 10);
      member(f, g.component, g.name) = g.opens;
    }
    const int32_t damage = f.get<Game>().damage;
    test::press(f, n.levelUp, "OnClick");
    EXPECT_EQ(member(f, "molitwaone", n.level), 2);
    EXPECT_EQ(f.get<Game>().bones, 5);
    EXPECT_EQ(f.get<Game>().bolt, 5);
    EXPECT_EQ(f.get<Game>().damage, damage + 40);
    EXPECT_EQ(f.get<passivedamage>().damage_sec, 30);
    for (const HeroNames& other : kHeroes) {
      if (&other == &n) continue;
      EXPECT_EQ(member(f, "molitwaone", other.level), 1) << other.level;
    }
  }
}

TEST(HeroLevelUp, NeedsFiveMasksAndFiveMushrooms) {
  struct Case {
    int32_t masks, mushrooms, level;
  };
  for (const Case c : {Case{5, 4, 1}, Case{4, 5, 1}, Case{0, 0, 1}, Case{-5, 100, 1},
                       Case{5, 5, 2}}) {
    SCOPED_TRACE(std::to_string(c.masks) + " masks, " + std::to_string(c.mushrooms) +
                 " mushrooms");
    WorldFixture f;
    giveMasksAndMushrooms(f, c.masks, c.mushrooms);
    test::press(f, "lvlupnerith", "OnClick");
    EXPECT_EQ(member(f, "molitwaone", "lvlnerith"), c.level);
    const bool paid = c.level == 2;
    EXPECT_EQ(f.get<Game>().bones, paid ? 0 : c.masks);
    EXPECT_EQ(f.get<Game>().bolt, paid ? 0 : c.mushrooms);
  }
}

// The handler has no cap: only the hidden controls keep a hero at 20, 40 and 60.
TEST(HeroLevelUp, TheHandlerRaisesAnyLevelAndStopsAtTheLimit) {
  WorldFixture f;
  giveMasksAndMushrooms(f, 10, 10);
  member(f, "molitwaone", "lvlnerith") = 60;
  test::press(f, "lvlupnerith", "OnClick");
  EXPECT_EQ(member(f, "molitwaone", "lvlnerith"), 61);
  member(f, "molitwaone", "lvlnerith") = std::numeric_limits<int32_t>::max();
  f.get<Game>().damage = std::numeric_limits<int32_t>::max() - 1;
  test::press(f, "lvlupnerith", "OnClick");
  EXPECT_EQ(member(f, "molitwaone", "lvlnerith"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(f.get<Game>().damage, std::numeric_limits<int32_t>::max());
}

TEST(HeroAscension, TakesLevelsTwentyAndFortyOnlyWithSoulsAndVella) {
  struct Case {
    int32_t level, souls, vella;
    int32_t newLevel, damageAdded, perSecondAdded;
    const char* control;  // hidden by a successful press
  };
  const Case cases[] = {
      {20, 1, 5000, 21, 1000, 250, "upp"},     {20, 1, 4999, 20, 0, 0, nullptr},
      {20, 0, 5000, 20, 0, 0, nullptr},        {20, 6, 900000, 21, 1000, 250, "upp"},
      {40, 5, 200000, 41, 1500, 350, "upp2"},  {40, 4, 200000, 40, 0, 0, nullptr},
      {40, 5, 199999, 40, 0, 0, nullptr},      {19, 9, 900000, 19, 0, 0, nullptr},
      {21, 9, 900000, 21, 0, 0, nullptr},      {39, 9, 900000, 39, 0, 0, nullptr},
      {41, 9, 900000, 41, 0, 0, nullptr},      {60, 9, 900000, 60, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.souls) +
                 " souls, " + std::to_string(c.vella) + " vella");
    WorldFixture f;
    member(f, "molitwaone", "lvlcorvel") = c.level;
    member(f, "molitwaone", "countcorvel") = c.souls;
    f.get<Game>().money = c.vella;
    test::ref(f, "Barcorvel", "upp").show();
    test::ref(f, "Barcorvel", "upp2").show();
    test::press(f, "Barcorvel", "OnClick");
    const bool ascended = c.newLevel != c.level;
    const int32_t souls = c.level == 20 ? 1 : 5;
    const int32_t vella = c.level == 20 ? 5000 : 200000;
    EXPECT_EQ(member(f, "molitwaone", "lvlcorvel"), c.newLevel);
    EXPECT_EQ(member(f, "molitwaone", "countcorvel"), ascended ? c.souls - souls : c.souls);
    EXPECT_EQ(f.get<Game>().money, ascended ? c.vella - vella : c.vella);
    EXPECT_EQ(f.get<Game>().damage, 1 + c.damageAdded);
    EXPECT_EQ(f.get<passivedamage>().damage_sec, c.perSecondAdded);
    EXPECT_EQ(shown(f, "Barcorvel", "upp"), !(c.control && std::string(c.control) == "upp"));
    EXPECT_EQ(shown(f, "Barcorvel", "upp2"), !(c.control && std::string(c.control) == "upp2"));
  }
}

// Ascensions and sales look only at the level, souls and vella: Corvel need not be unlocked.
TEST(HeroSoulSale, OneSoulForThreeCrystals) {
  for (const HeroNames& n : kHeroes) {
    SCOPED_TRACE(n.sale);
    WorldFixture f;
    test::press(f, n.sale, "OnClick");
    EXPECT_EQ(f.get<Game>().crystall, 0) << "no soul, no sale";
    member(f, "molitwaone", n.souls) = 1;
    test::press(f, n.sale, "OnClick");
    EXPECT_EQ(member(f, "molitwaone", n.souls), 0);
    EXPECT_EQ(f.get<Game>().crystall, 3);
    test::press(f, n.sale, "OnClick");
    EXPECT_EQ(f.get<Game>().crystall, 3);
  }
}

TEST(HeroDisplay, LabelsAndControlsFollowTheLevel) {
  struct Phase {
    int32_t level;
    const char* startLabel;
    const char* newLabel;
    bool levelUpShown, startShown, ascendedShown, bonusShown, uppShown, upp2Shown;
  };
  // Each phase starts from the scene's defaults, as after a restart at that level.
  const Phase phases[] = {
      {0, "Lv. 0 / 20", "Lv. 0 / 40", true, true, false, true, false, false},
      {1, "Lv. 1 / 20", "Lv. 1 / 40", true, true, false, true, false, false},
      {19, "Lv. 19 / 20", "Lv. 19 / 40", true, true, false, true, false, false},
      {20, "Lv. 20 / 20", "Lv. 20 / 40", false, true, false, true, true, false},
      {21, "Lv. 21 / 20", "Lv. 21 / 40", true, false, true, true, false, false},
      {35, "Lv. 35 / 20", "Lv. 35 / 40", true, false, true, true, false, false},
      {40, "Lv. 40 / 20", "Lv. 40 / 40", true, false, true, false, false, true},
      {41, "Lv. 41 / 20", "Lv. 41 / 60", true, false, true, true, false, false},
      {60, "Lv. 60 / 20", "Lv. 60 / 60", true, false, true, false, false, false},
      {1000, "Lv. 1000 / 20", "Lv. 1000 / 60", true, false, true, true, false, false},
  };
  for (const Phase& p : phases) {
    SCOPED_TRACE("level " + std::to_string(p.level));
    WorldFixture f;
    member(f, "molitwaone", "lvltindra") = p.level;
    f.step();
    EXPECT_EQ(test::text(f, "lvluptindra", "tindralvltext"), p.startLabel);
    EXPECT_EQ(test::text(f, "bartindra", "nerithnewlvl"), p.newLabel);
    EXPECT_EQ(shown(f, "lvluptindra", "nerithlvlup"), p.levelUpShown);
    EXPECT_EQ(shown(f, "bartindra", "nerithstartext"), p.startShown);
    EXPECT_EQ(shown(f, "bartindra", "neriknewlvl"), p.ascendedShown);
    EXPECT_EQ(shown(f, "bartindra", "lvlupbonusnew"), p.bonusShown);
    EXPECT_EQ(shown(f, "bartindra", "upp"), p.uppShown);
    EXPECT_EQ(shown(f, "bartindra", "upp2"), p.upp2Shown);
  }
}

// The worked example: 57 level-ups and both ascensions, pressing whatever control the player
// sees on the hero's panel, until none is left.
TEST(HeroDisplay, OneHeroFromLevelOneToSixtyThroughTheVisibleControls) {
  WorldFixture f;
  giveMasksAndMushrooms(f, 285, 285);
  member(f, "molitwaone", "countnerith") = 6;
  f.get<Game>().money = 205000;
  const char* const controls[] = {"heroes_nerith_levelup", "heroes_nerith_ascend1",
                                  "heroes_nerith_levelup_ascended", "heroes_nerith_ascend2"};
  int presses = 0;
  for (; presses < 200; ++presses) {
    f.step();
    const char* pressable = nullptr;
    for (const char* c : controls)
      if (test::visible(f, c)) {
        ASSERT_EQ(pressable, nullptr) << "two controls at level "
                                      << member(f, "molitwaone", "lvlnerith");
        pressable = c;
      }
    if (!pressable) break;
    const int32_t before = member(f, "molitwaone", "lvlnerith");
    f.world().press(test::objectId(f, pressable));
    ASSERT_EQ(member(f, "molitwaone", "lvlnerith"), before + 1) << pressable;
  }
  EXPECT_EQ(presses, 59);
  EXPECT_EQ(member(f, "molitwaone", "lvlnerith"), 60);
  EXPECT_EQ(f.get<Game>().bones, 0);
  EXPECT_EQ(f.get<Game>().bolt, 0);
  EXPECT_EQ(member(f, "molitwaone", "countnerith"), 0);
  EXPECT_EQ(f.get<Game>().damage, 1 + 4780);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 2310);
}

// The ascended level-up control is shown by the rules only on reaching 21 and 41: the scene
// starts it shown inside the hidden ascended display, so a restart mid-span keeps it usable.
TEST(HeroDisplay, ARestartBetweenTheAscensionsKeepsTheLevelUpInReach) {
  for (const int32_t level : {25, 45}) {
    SCOPED_TRACE(level);
    WorldFixture f;
    member(f, "molitwaone", "lvlnerith") = level;
    f.pause();
    f.restart();
    f.step();
    EXPECT_TRUE(test::visible(f, "heroes_nerith_levelup_ascended"));
    EXPECT_FALSE(test::visible(f, "heroes_nerith_levelup"));
  }
}

}  // namespace
}  // namespace quir
