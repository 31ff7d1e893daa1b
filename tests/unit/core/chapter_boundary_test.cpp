// The chapter boundary at levels 99/100/101 and 199/200, reached from every side a game reaches
// it: a tap's kill, passive damage's kill, and a stored game loaded at that level. The counters
// around it are the ones a real game has there (a mini-boss every 5 levels, an energy every 20,
// an arena entry every 3), so the mini-boss and the energy at 100 and 200 come in the same steps.
#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/passivedamage.hpp"

namespace quir {
namespace {

enum class Side { Kill, Passive, Stored };
const char* sideName(Side s) {
  return s == Side::Kill ? "kill" : s == Side::Passive ? "passiveDamage" : "storedGame";
}

// A game at `level` with the last kill of the level still to come (or, stored, just made).
void standAt(Game& g, int32_t level, int32_t killstat) {
  g.level = level;
  g.killstat = killstat;
  const int32_t chapter = level >= 200 ? 3 : level >= 100 ? 2 : 1;
  g.glawa = chapter;
  g.sotka = chapter * 100;
  g.okactive = chapter > 1 ? 1 : 0;
  g.odinn = level / 5 + 1;
  g.nullobj = level / 20 * 20;
  g.threeh = level / 3 * 3 + 3;
}

struct Case {
  int32_t from;  // the level stood at
  Side side;
  int32_t level, glawa, sotka;  // once settled
  const char* levelText;
  const char* levelminiText;
  bool newChapter;  // the picture moves on and one energy more is granted at the boundary
};

const Case kCases[] = {
    // 99 -> 100: the chapter changes in the step after the kill.
    {99, Side::Kill, 100, 2, 200, "1", "0", true},
    {99, Side::Passive, 100, 2, 200, "1", "0", true},
    // Stored at 99 with the kill still to come, and stored at 100 before the chapter step.
    {99, Side::Stored, 99, 1, 100, "99", nullptr, false},
    {100, Side::Stored, 100, 2, 200, "1", "0", true},
    // 100 -> 101 inside chapter 2.
    {100, Side::Kill, 101, 2, 200, "2", "1", false},
    {101, Side::Stored, 101, 2, 200, "2", "1", false},
    // 199 -> 200: the third chapter.
    {199, Side::Kill, 200, 3, 300, "1", "0", true},
    {199, Side::Passive, 200, 3, 300, "1", "0", true},
    {199, Side::Stored, 199, 2, 200, "100", "99", false},
    {200, Side::Stored, 200, 3, 300, "1", "0", true},
};

class Boundary : public ::testing::TestWithParam<Case> {};

TEST_P(Boundary, EverySideOfIt) {
  const Case& c = GetParam();
  Battle f;
  Game& g = f.g();
  const bool reaching = c.side != Side::Stored && c.level > c.from;
  // A stored game at a boundary level is stored before its chapter step: one level below,
  // with the chapter of that level.
  const bool storedAtBoundary = c.side == Side::Stored && c.from % 100 == 0;
  standAt(g, storedAtBoundary ? c.from - 1 : c.from, reaching ? 9 : 0);
  if (storedAtBoundary) g.level = c.from;
  const int32_t energy = f.get<kolotitbossa>().energy;
  if (c.side == Side::Stored) {
    f.pause();  // stored as it stands, before any step at this level
    f.restart();
  } else {
    const int32_t chapter = g.glawa;
    f.stepFresh();
    ASSERT_EQ(g.glawa, chapter) << "no chapter step before the boundary";
    if (c.side == Side::Kill) {
      g.score = 0;
    } else {
      g.score = 1;
      f.get<passivedamage>().damage_sec = 5;
      f.step(60);  // a second and more: one passive hit
    }
  }
  for (int i = 0; i < 5; ++i) f.stepFresh();
  Game& h = f.g();
  EXPECT_EQ(h.level, c.level);
  EXPECT_EQ(h.glawa, c.glawa);
  EXPECT_EQ(h.sotka, c.sotka);
  EXPECT_EQ(h.okactive, c.glawa > 1 ? 1 : 0);
  EXPECT_EQ(h.levelText.text(), c.levelText);
  if (c.levelminiText) {
    EXPECT_EQ(h.levelminiText.text(), c.levelminiText);
  }
  if (c.level % 100 == 0) {
    EXPECT_EQ(f.get<kolotitbossa>().energy, energy + 1) << "the energy of every 20th level";
    EXPECT_EQ(h.minibossactive, 1) << "the mini-boss of every 5th level";
  }
  size_t shown = 0;
  for (const Obj& p : h.levelkrugi) shown += p.shown() ? 1 : 0;
  EXPECT_EQ(shown, 1u) << "one chapter picture";
  if (c.newChapter && c.side != Side::Stored) {
    EXPECT_TRUE(h.levelkrugi[1].shown()) << "the picture moved on once";
  }
  // Nothing more happens at the boundary however long the game stays there.
  f.stepFresh(100);
  EXPECT_EQ(f.g().glawa, c.glawa);
  EXPECT_EQ(f.g().sotka, c.sotka);
}

INSTANTIATE_TEST_SUITE_P(ChapterBoundary, Boundary, ::testing::ValuesIn(kCases),
                         [](const auto& row) {
                           const Case& c = row.param;
                           return "from" + std::to_string(c.from) + "_by_" + sideName(c.side) +
                                  "_to" + std::to_string(c.level);
                         });

}  // namespace
}  // namespace quir
