// The arena: damage levels bought with mana, mana from a video, and what a restart keeps.
#include <gtest/gtest.h>

#include "boss_fixture.hpp"
#include "bosses/arena.hpp"

namespace quir {

TEST(Arena, DamageLevelCostsFourMana) {
  struct Case {
    int32_t mana, manaAfter, level;
  };
  // The level starts at 1. With 3 mana the press is refused, with 4 it leaves nothing, and with 9
  // one press buys a single level and keeps 5.
  for (const Case c : {Case{3, 3, 1}, Case{4, 0, 2}, Case{9, 5, 2}, Case{-4, -4, 1}}) {
    Timed f;
    f.get<gogoaren>().battle_token = c.mana;
    f.press("arena_upgrade");
    EXPECT_EQ(f.get<gogoaren>().battle_token, c.manaAfter) << c.mana;
    EXPECT_EQ(f.get<gogoaren>().arenadmg, c.level) << c.mana;
  }
}

TEST(Arena, VideoGivesManaAtOnceAndTheOfferGoes) {
  Timed f;
  f.ads.ready_ = false;
  f.press("arena_video");
  EXPECT_EQ(f.get<gogoaren>().battle_token, 0);
  EXPECT_TRUE(f.shown("arena_video"));
  EXPECT_EQ(f.ads.shows, 0);
  f.ads.ready_ = true;
  // No step follows the press, so both the mana and the hiding must come from the press itself.
  f.press("arena_video");
  EXPECT_EQ(f.get<gogoaren>().battle_token, 1);
  EXPECT_FALSE(f.shown("arena_video"));
  EXPECT_EQ(f.ads.shows, 1);
}

TEST(Arena, ARestartKeepsTheLevelAndLosesTheMana) {
  Timed f;
  // The upgrade takes 4 and leaves 3, so the zero after the restart is a loss and not the price.
  f.get<gogoaren>().battle_token = 7;
  f.press("arena_upgrade");
  f.press("arena_battle");  // no arena battle: nothing changes
  f.pause();
  f.restart();
  EXPECT_EQ(f.get<gogoaren>().arenadmg, 2);
  EXPECT_EQ(f.get<gogoaren>().battle_token, 0);
}

}  // namespace quir
