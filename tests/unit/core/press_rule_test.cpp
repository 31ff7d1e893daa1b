// The one rule every host presses by: a control is pressed only while it and every panel around
// it are shown, as a finger finds it on screen.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

namespace quir {

// The double-it offer under a boss's loot banner: shown itself, inside a banner that a win shows.
TEST(PressRule, AControlInAHiddenPanelIsRefusedUntilThePanelShows) {
  WorldFixture f;
  f.ads.ready_ = true;
  const int32_t offer = objectId(f, "boss1_loot_double");
  ASSERT_TRUE(f.world().scene().shown(offer));
  ASSERT_FALSE(visible(f, "boss1_loot"));
  EXPECT_FALSE(f.world().reachable(offer));
  EXPECT_FALSE(f.world().press(offer));
  EXPECT_EQ(f.ads.shows, 0) << "a refused press runs no handler";

  reveal(f, "boss1_loot_double");
  EXPECT_TRUE(f.world().reachable(offer));
  EXPECT_TRUE(f.world().press(offer));
  EXPECT_EQ(f.ads.shows, 1);
}

// The damage potion's button is hidden itself while none is in stock; its side panel is shown.
TEST(PressRule, AHiddenControlInAShownPanelIsRefused) {
  WorldFixture f;
  counter(f, "Game.craftitemone") = 1;
  const int32_t potion = objectId(f, "craftitemoneObject");
  ASSERT_TRUE(visible(f, "ui_battle_side"));
  ASSERT_FALSE(f.world().scene().shown(potion));
  EXPECT_FALSE(f.world().press(potion));
  EXPECT_EQ(counter(f, "Game.craftitemone"), 1);
}

TEST(PressRule, NoSuchObjectIsRefused) {
  WorldFixture f;
  const auto count = static_cast<int32_t>(f.world().scene().size());
  for (const int32_t id : {-1, count, INT32_MAX}) {
    EXPECT_FALSE(f.world().reachable(id)) << id;
    EXPECT_FALSE(f.world().press(id)) << id;
  }
}

}  // namespace quir
