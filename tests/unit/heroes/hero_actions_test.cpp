// Hero level-ups, ascensions and soul sales: the gates, the costs, the caps kept by hiding the
// controls, and one hero taken from level 1 to 60 through the controls a player can see.
#include <gtest/gtest.h>

#include <limits>

#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "heroes/hero_actions.hpp"
#include "heroes/roster.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Every hero's counters and controls are named after its key.
struct HeroNames {
  // The key alone leads to everything about a hero: "nerith" gives molitwaone.countnerith,
  // molitwaone.lvlnerith, lvlupnerith.OnClick and sellsoulnerith.OnClick.
  std::string key;
  std::string souls() const { return "molitwaone.count" + key; }
  std::string level() const { return "molitwaone.lvl" + key; }
  std::string levelUp() const { return "lvlup" + key + ".OnClick"; }
  std::string sale() const { return "sellsoul" + key + ".OnClick"; }
};
// The position is the hero's index in kGates and the parameter of EachHero as well, so a hero
// added or moved here needs the same change there.
const HeroNames kHeroes[] = {{"nerith"}, {"seffa"},  {"ilvane"}, {"wendral"},
                             {"vardun"}, {"pimsy"},  {"halvra"}, {"corvel"},
                             {"tindra"}, {"orlith"}, {"bressa"}};

// What opens each hero's level-ups: a member set to the value that opens it (closed below).
struct Gate {
  // Null for a hero without a gate, who can level from the start.
  const char* component;
  const char* name;
  // One less than this must still be closed, since the test tries opens - 1 first: for tek_lvl, 3
  // refuses and 4 opens.
  int32_t opens;
};
// Same order as kHeroes: Nerith has no gate, Seffa and Ilvane need their skins, Wendral needs
// tek_lvl 4, and the seven from Vardun to Bressa need their premium flags.
const Gate kGates[] = {
    {nullptr, nullptr, 0},          {"sprite2buy", "skin2active", 1},
    {"sprite3buy", "skin3active", 1}, {"Game", "tek_lvl", 4},
    {"Game", "premium", 1},         {"Game", "premium2", 1},
    {"Game", "premium3", 1},        {"Game", "premium4", 1},
    {"Game", "premium5", 1},        {"Game", "premium6", 1},
    {"Game", "premium7", 1},
};

// Masks are held in bones and mushrooms in bolt. Both are overwritten, not added to.
void giveMasksAndMushrooms(WorldFixture& f, int32_t masks, int32_t mushrooms) {
  player(f.world()).bones = masks;
  player(f.world()).bolt = mushrooms;
}

// Each hero of the table, a case of its own, by its place in the roster.
class EachHero : public ::testing::TestWithParam<size_t> {};

TEST_P(EachHero, LevelsOnlyPastItsGate) {
  const size_t h = GetParam();
  const HeroNames& n = kHeroes[h];
  const Gate& g = kGates[h];
  WorldFixture f;
  // Enough for two level-ups, so a refusal at the closed gate cannot come from a lack of masks or
  // mushrooms.
  giveMasksAndMushrooms(f, 10, 10);
  if (g.component) {
    counter(f, at(g.component, g.name)) = g.opens - 1;
    call(f, n.levelUp());
    EXPECT_EQ(counter(f, n.level()), 1) << "gate closed";
    EXPECT_EQ(player(f.world()).bones, 10);
    counter(f, at(g.component, g.name)) = g.opens;
  }
  // Read after the refused press, so the 40 added below belongs to the accepted one alone.
  const int32_t damage = player(f.world()).damage;
  call(f, n.levelUp());
  EXPECT_EQ(counter(f, n.level()), 2);
  EXPECT_EQ(player(f.world()).bones, 5);
  EXPECT_EQ(player(f.world()).bolt, 5);
  EXPECT_EQ(player(f.world()).damage, damage + 40);
  // An absolute value, since damage per second starts at 0, while damage starts at 1 and is
  // compared with its earlier reading.
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 30);
  for (const HeroNames& other : kHeroes) {
    // Both are references into kHeroes, so comparing addresses is enough to skip the hero being
    // levelled.
    if (&other == &n) continue;
    EXPECT_EQ(counter(f, other.level()), 1) << other.key;
  }
}

// Ascensions and sales look only at the level, souls and vella: Corvel need not be unlocked.
TEST_P(EachHero, SellsOneSoulForThreeCrystals) {
  const HeroNames& n = kHeroes[GetParam()];
  WorldFixture f;
  // Three presses with 0, 1 and again 0 souls: only the middle one may pay, and the count must not
  // fall below zero.
  call(f, n.sale());
  EXPECT_EQ(player(f.world()).crystall, 0) << "no soul, no sale";
  counter(f, n.souls()) = 1;
  call(f, n.sale());
  EXPECT_EQ(counter(f, n.souls()), 0);
  EXPECT_EQ(player(f.world()).crystall, 3);
  call(f, n.sale());
  EXPECT_EQ(player(f.world()).crystall, 3);
}

// The start is written as size_t{0} so that it has the same type as std::size and the test
// parameter. The index runs from 0 to 10.
INSTANTIATE_TEST_SUITE_P(Heroes, EachHero, ::testing::Range(size_t{0}, std::size(kHeroes)),
                         [](const auto& row) { return caseName(kHeroes[row.param].key); });

TEST(HeroLevelUp, NeedsFiveMasksAndFiveMushrooms) {
  struct Case {
    int32_t masks, mushrooms, level;
  };
  // Each of the first two cases is short by one of a single currency, so both must be checked. The
  // -5 case shows that plenty of mushrooms does not make up for negative masks.
  for (const Case c : {Case{5, 4, 1}, Case{4, 5, 1}, Case{0, 0, 1}, Case{-5, 100, 1},
                       Case{5, 5, 2}}) {
    SCOPED_TRACE(std::to_string(c.masks) + " masks, " + std::to_string(c.mushrooms) +
                 " mushrooms");
    WorldFixture f;
    giveMasksAndMushrooms(f, c.masks, c.mushrooms);
    call(f, "lvlupnerith.OnClick");
    EXPECT_EQ(counter(f, "molitwaone.lvlnerith"), c.level);
    // A refused level-up must take neither currency, not even the one there was enough of.
    const bool paid = c.level == 2;
    EXPECT_EQ(player(f.world()).bones, paid ? 0 : c.masks);
    EXPECT_EQ(player(f.world()).bolt, paid ? 0 : c.mushrooms);
  }
}

// The handler has no cap: only the hidden controls keep a hero at 20, 40 and 60.
TEST(HeroLevelUp, TheHandlerRaisesAnyLevelAndStopsAtTheLimit) {
  WorldFixture f;
  // Covers both presses at 5 and 5 each, so the second is not stopped by its cost.
  giveMasksAndMushrooms(f, 10, 10);
  counter(f, "molitwaone.lvlnerith") = 60;
  call(f, "lvlupnerith.OnClick");
  EXPECT_EQ(counter(f, "molitwaone.lvlnerith"), 61);
  counter(f, "molitwaone.lvlnerith") = std::numeric_limits<int32_t>::max();
  // One below the limit, so adding 40 would overflow; the result has to stop at the limit and not
  // wrap to a negative number.
  player(f.world()).damage = std::numeric_limits<int32_t>::max() - 1;
  call(f, "lvlupnerith.OnClick");
  EXPECT_EQ(counter(f, "molitwaone.lvlnerith"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(player(f.world()).damage, std::numeric_limits<int32_t>::max());
}

TEST(HeroAscension, TakesLevelsTwentyAndFortyOnlyWithSoulsAndVella) {
  struct Case {
    // The costs are 1 soul and 5000 vella at level 20, 5 souls and 200000 vella at level 40. The
    // cases sit on these bounds or one below, and the levels next to 20 and 40 are refused however
    // much the player has.
    int32_t level, souls, vella;
    int32_t newLevel, damageAdded, perSecondAdded;
    // Null when the press is refused, in which case both controls have to stay shown.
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
    counter(f, "molitwaone.lvlcorvel") = c.level;
    counter(f, "molitwaone.countcorvel") = c.souls;
    player(f.world()).money = c.vella;
    // Both controls are shown by hand and no step runs before the checks, so a hidden one can only
    // have been hidden by the press itself.
    object(f, "Barcorvel.upp").show();
    object(f, "Barcorvel.upp2").show();
    call(f, "Barcorvel.OnClick");
    const bool ascended = c.newLevel != c.level;
    // Only used when the ascension succeeded, which happens at 20 or 40, so the second value does
    // no harm at the other levels. Example: 6 souls and 900000 vella at level 20 leave 5 and
    // 895000.
    const int32_t souls = c.level == 20 ? 1 : 5;
    const int32_t vella = c.level == 20 ? 5000 : 200000;
    EXPECT_EQ(counter(f, "molitwaone.lvlcorvel"), c.newLevel);
    EXPECT_EQ(counter(f, "molitwaone.countcorvel"), ascended ? c.souls - souls : c.souls);
    EXPECT_EQ(player(f.world()).money, ascended ? c.vella - vella : c.vella);
    // The 1 is the damage a fresh player starts with.
    EXPECT_EQ(player(f.world()).damage, 1 + c.damageAdded);
    EXPECT_EQ(f.get<passivedamage>().damage_sec, c.perSecondAdded);
    EXPECT_EQ(shown(f, "Barcorvel.upp"), !(c.control && std::string(c.control) == "upp"));
    EXPECT_EQ(shown(f, "Barcorvel.upp2"), !(c.control && std::string(c.control) == "upp2"));
  }
}

TEST(HeroDisplay, LabelsAndControlsFollowTheLevel) {
  struct Phase {
    int32_t level;
    // This label keeps "/ 20" at any level, while newLabel goes from "/ 40" to "/ 60" at level 41,
    // one past the second ascension level.
    const char* startLabel;
    const char* newLabel;
    // upp is shown only at 20 and upp2 only at 40. The bonus is hidden at exactly 40 and 60 but
    // shown at 20 and at 1000, so it follows particular levels and not a range.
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
    // A new fixture for each phase, because the display's changes to what is shown would otherwise
    // carry over from one level to the next.
    WorldFixture f;
    counter(f, "molitwaone.lvltindra") = p.level;
    f.step();
    // The start label and its control belong to lvluptindra, the rest to bartindra. The member
    // names containing "nerith" are those of Tindra's components and are looked up as they stand.
    EXPECT_EQ(text(f, "lvluptindra.tindralvltext"), p.startLabel);
    EXPECT_EQ(text(f, "bartindra.nerithnewlvl"), p.newLabel);
    EXPECT_EQ(shown(f, "lvluptindra.nerithlvlup"), p.levelUpShown);
    EXPECT_EQ(shown(f, "bartindra.nerithstartext"), p.startShown);
    EXPECT_EQ(shown(f, "bartindra.neriknewlvl"), p.ascendedShown);
    EXPECT_EQ(shown(f, "bartindra.lvlupbonusnew"), p.bonusShown);
    EXPECT_EQ(shown(f, "bartindra.upp"), p.uppShown);
    EXPECT_EQ(shown(f, "bartindra.upp2"), p.upp2Shown);
  }
}

// The worked example: 57 level-ups and both ascensions, pressing whatever control the player
// sees on the hero's panel, until none is left.
TEST(HeroDisplay, OneHeroFromLevelOneToSixtyThroughTheVisibleControls) {
  WorldFixture f;
  // 57 level-ups at 5 each come to 285 masks and 285 mushrooms, so both must end at exactly 0.
  giveMasksAndMushrooms(f, 285, 285);
  // 1 soul for the first ascension and 5 for the second; the vella below is likewise 5000 +
  // 200000.
  counter(f, "molitwaone.countnerith") = 6;
  player(f.world()).money = 205000;
  // These are scene object names and not component members, because the test presses objects
  // through the world as a player would.
  const char* const controls[] = {"heroes_nerith_levelup", "heroes_nerith_ascend1",
                                  "heroes_nerith_levelup_ascended", "heroes_nerith_ascend2"};
  int presses = 0;
  // The bound ends the test if some control never goes away; a correct run stops long before it.
  for (; presses < 200; ++presses) {
    // The controls follow the level only in the step, so it has to run before they are looked at,
    // also before the first press.
    f.step();
    const char* pressable = nullptr;
    for (const char* c : controls)
      if (visible(f, c)) {
        // At most one control may be visible at a time, otherwise the test would have to choose
        // and the order of the list would matter.
        ASSERT_EQ(pressable, nullptr) << "two controls at level "
                                      << counter(f, "molitwaone.lvlnerith");
        pressable = c;
      }
    // The normal way out: at level 60 no control is left.
    if (!pressable) break;
    const int32_t before = counter(f, "molitwaone.lvlnerith");
    f.world().press(objectId(f, pressable));
    // Each press has to raise the level by one. This stops the run at the first press that does
    // nothing and names the control.
    ASSERT_EQ(counter(f, "molitwaone.lvlnerith"), before + 1) << pressable;
  }
  // 57 level-ups and 2 ascensions, which is also the distance from level 1 to level 60.
  EXPECT_EQ(presses, 59);
  EXPECT_EQ(counter(f, "molitwaone.lvlnerith"), 60);
  EXPECT_EQ(player(f.world()).bones, 0);
  EXPECT_EQ(player(f.world()).bolt, 0);
  EXPECT_EQ(counter(f, "molitwaone.countnerith"), 0);
  // 57 x 40 = 2280 from level-ups, plus 1000 and 1500 from the ascensions, on top of the starting
  // 1.
  EXPECT_EQ(player(f.world()).damage, 1 + 4780);
  // 57 x 30 = 1710 from level-ups, plus 250 and 350 from the ascensions.
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 2310);
}

// The ascended level-up control is shown by the rules only on reaching 21 and 41: the scene
// starts it shown inside the hidden ascended display, so a restart mid-span keeps it usable.
TEST(HeroDisplay, ARestartBetweenTheAscensionsKeepsTheLevelUpInReach) {
  // One level from each span after an ascension, neither of them 21 or 41, where the rules
  // themselves would show the control.
  for (const int32_t level : {25, 45}) {
    SCOPED_TRACE(level);
    WorldFixture f;
    counter(f, "molitwaone.lvlnerith") = level;
    // Pausing comes before the restart so that the level set above is carried over it.
    f.pause();
    f.restart();
    f.step();
    // visible also checks every parent panel. That matters here, because the control can be shown
    // itself while the display around it is hidden.
    EXPECT_TRUE(visible(f, "heroes_nerith_levelup_ascended"));
    EXPECT_FALSE(visible(f, "heroes_nerith_levelup"));
  }
}

}  // namespace
}  // namespace quir
