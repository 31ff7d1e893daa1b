// The fourteen skin selectors and their marks: the skin in use gets the selected mark, every
// other owned skin the owned mark, and skins not owned keep whatever marks they had.
#include <gtest/gtest.h>

#include "core/game.hpp"
#include "skins/skin_selectors.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

std::string selected(int k) { return "galka" + std::to_string(k) + "skina"; }
std::string owned(int k) { return "blackgalka" + std::to_string(k) + "skina"; }

// Where skin k's ownership lives (skin 1 is always owned).
const std::pair<const char*, const char*> kOwnership[15] = {
    {nullptr, nullptr},          {nullptr, nullptr},          {"sprite2buy", "skin2active"},
    {"sprite3buy", "skin3active"}, {"lvl2rew", "skin4active"},   {"sprite4buy", "skin5active"},
    {"Game", "skin6active"},     {"Game", "skin7active"},     {"Game", "skin8active"},
    {"Game", "skin9active"},     {"Game", "skin10active"},    {"Game", "skin11active"},
    {"Game", "skin12active"},    {"Game", "skin13active"},    {"Game", "skin14active"}};

void own(WorldFixture& f, int k, int32_t v = 1) {
  counter(f, at(kOwnership[k].first, kOwnership[k].second)) = v;
}

// Marks as seen through the selector: all selectors share the same scene objects.
bool mark(WorldFixture& f, const std::string& m) { return shown(f, at("changs1", m)); }

TEST(SkinSelector, SelectingSkinTwoMovesTheOwnedSkinsToTheirOwnedMark) {
  WorldFixture f;
  own(f, 3);
  own(f, 7);
  // Marks of skins not owned are left alone: give them a look the press must not change.
  object(f, at("changs1", selected(9))).show();
  object(f, at("changs1", owned(12))).show();
  call(f, "changs2.OnClick");
  EXPECT_EQ(f.get<Game>().skin_number, 2);
  EXPECT_TRUE(mark(f, selected(2)));
  EXPECT_FALSE(mark(f, owned(2)));
  for (const int k : {1, 3, 7}) {
    EXPECT_FALSE(mark(f, selected(k))) << k;
    EXPECT_TRUE(mark(f, owned(k))) << k;
  }
  EXPECT_TRUE(mark(f, selected(9)));
  EXPECT_TRUE(mark(f, owned(12)));
  EXPECT_FALSE(mark(f, owned(9)));
}

class SkinOwnFlag : public ::testing::TestWithParam<int> {};

TEST_P(SkinOwnFlag, EachSkinIsOwnedThroughItsOwnFlag) {
  const int k = GetParam();
  WorldFixture f;
  own(f, k, 7);  // only exactly 1 owns
  call(f, "changs1.OnClick");
  EXPECT_FALSE(mark(f, owned(k)));
  own(f, k);
  call(f, "changs1.OnClick");
  EXPECT_TRUE(mark(f, selected(1)));
  EXPECT_FALSE(mark(f, owned(1)));
  for (int j = 2; j <= 14; ++j) EXPECT_EQ(mark(f, owned(j)), j == k) << j;
}

INSTANTIATE_TEST_SUITE_P(SkinSelector, SkinOwnFlag, ::testing::Range(2, 15),
                         [](const auto& row) { return "skin" + std::to_string(row.param); });

// The selector does not ask whether its own skin is owned.
TEST(SkinSelector, EverySelectorSetsItsSkinNumber) {
  for (int n = 1; n <= 14; ++n) {
    WorldFixture f;
    own(f, 5);
    call(f, at("changs" + std::to_string(n), "OnClick"));
    EXPECT_EQ(f.get<Game>().skin_number, n);
    EXPECT_TRUE(mark(f, selected(n))) << n;
    EXPECT_FALSE(mark(f, owned(n))) << n;
    EXPECT_EQ(mark(f, owned(5)), n != 5) << n;
    EXPECT_EQ(mark(f, selected(1)), n == 1) << n;
  }
}

// The marks are not stored; the selector of the stored skin puts them back at start.
TEST(SkinSelector, ARestartPutsTheMarksBackForTheSkinInUse) {
  WorldFixture f;
  f.get<Game>().skin6active = 1;
  call(f, "changs6.OnClick");
  f.pause();
  f.restart();
  EXPECT_TRUE(mark(f, selected(6)));
  EXPECT_FALSE(mark(f, owned(6)));
  EXPECT_FALSE(mark(f, selected(1)));
  EXPECT_TRUE(mark(f, owned(1)));
}

class StoredSkinNumber : public ::testing::TestWithParam<int32_t> {};

TEST_P(StoredSkinNumber, AStoredSkinNumberOutsideTheSkinsLeavesTheScenesMarks) {
  const int32_t n = GetParam();
  WorldFixture f;
  f.get<Game>().skin_number = n;
  f.pause();
  f.restart();
  f.step();
  EXPECT_TRUE(mark(f, selected(1)));
  for (int k = 2; k <= 14; ++k) EXPECT_FALSE(mark(f, selected(k))) << k;
}

INSTANTIATE_TEST_SUITE_P(SkinSelector, StoredSkinNumber,
                         ::testing::Values(0, 15, -3, std::numeric_limits<int32_t>::max()),
                         [](const auto& row) { return "skin_number" + numberName(row.param); });

}  // namespace
}  // namespace quir
