// The quest chain: each quest's condition at its edge, what a completion pays and takes, the
// run of completions in one tap, and the panels.
#include <gtest/gtest.h>

#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "progress/quest1.hpp"
#include "shop/weapons.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

struct QuestCase {
  int32_t quest;
  const char* condition;  // the counter the condition reads
  int32_t below, at;      // just short of the condition, and just meeting it
  int32_t counterAfter;   // the counter after the completion (a cost is taken from it)
  int32_t money, crystall, blue, damageSec;
  int32_t questAfter;     // quest 10 runs on through quest 11, which has no condition
};

// From a fresh game; every following quest's condition fails there, except quest 11's.
const QuestCase kQuests[] = {
    {1, "Game.bones", 9, 10, 0, 1000, 1, 1, 0, 2},
    {2, "quest1.killtoxic", 0, 1, 1, 1200, 2, 2, 0, 3},
    {3, "sprite2buy.skin2active", 0, 1, 1, 1300, 3, 3, 0, 4},
    {4, "Game.shemchug", 9, 10, 0, 1400, 4, 4, 0, 5},
    {5, "Game.crystall", 4, 5, 0, 0, 0, 0, 120, 6},
    {6, "Game.damage", 5554, 5555, 5555, 1100, 2, 2, 0, 7},
    {7, "Game.glawa", 2, 3, 3, 1500, 1, 3, 0, 8},
    {8, "quest1.casinoate", 0, 1, 1, 1500, 1, 4, 0, 9},
    {9, "spellbuy2.levelmoneylopata", 8, 9, 9, 10, 1, 6, 0, 10},
    {10, "Game.crystall", 14, 15, 0, 0, 0, 0, 150, 12},
    {12, "buy15.levelitem15", 0, 1, 1, 2000, 2, 5, 0, 13},
    {13, "timer4.usewolk", 0, 1, 1, 1111, 5, 3, 0, 14},
    {14, "buy16.levelitem16", 0, 1, 1, 500, 1, 3, 0, 15},
};

TEST(QuestChain, EachQuestWaitsForItsConditionThenPaysAndMovesOn) {
  for (const QuestCase& c : kQuests) {
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    WorldFixture f;
    quest1& q = f.get<quest1>();
    Player& g = player(f.world());
    q.tek_quest = c.quest;
    counter(f, c.condition) = c.below;
    call(f, "quest1.OnClick");
    EXPECT_EQ(q.tek_quest, c.quest);
    EXPECT_EQ(counter(f, c.condition), c.below);
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(q.blue_crystall, 0);

    counter(f, c.condition) = c.at;
    f.world().scene().clearJournal();
    call(f, "quest1.OnClick");
    EXPECT_EQ(q.tek_quest, c.questAfter);
    EXPECT_EQ(counter(f, c.condition), c.counterAfter);
    EXPECT_EQ(g.money, c.money);
    EXPECT_EQ(g.crystall, c.crystall);
    EXPECT_EQ(q.blue_crystall, c.blue);
    EXPECT_EQ(f.get<passivedamage>().damage_sec, c.damageSec);
    EXPECT_TRUE(f.played("quest1.questanim", "questanim"));
    EXPECT_EQ(f.played("quest1.rouletanim", "rouletanim"), c.quest == 7);
  }
}

TEST(QuestChain, OneTapRunsOnThroughEveryQuestThatAlreadyHolds) {
  WorldFixture f;
  quest1& q = f.get<quest1>();
  Player& g = player(f.world());
  q.tek_quest = 5;
  g.crystall = 8;
  g.damage = 6000;
  call(f, "quest1.OnClick");
  EXPECT_EQ(q.tek_quest, 7);  // chapter 1: quest 7 does not hold
  EXPECT_EQ(g.crystall, 5);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 120);
  EXPECT_EQ(g.money, 1100);
  EXPECT_EQ(q.blue_crystall, 2);

  // The tap that finally completes quest 7 goes on through 8 only once the casino flag is up.
  g.glawa = 3;
  q.casinoate = 1;
  call(f, "quest1.OnClick");
  EXPECT_EQ(q.tek_quest, 9);
  EXPECT_EQ(g.money, 1100 + 1500 + 1500);
  EXPECT_EQ(q.blue_crystall, 2 + 3 + 4);
}

TEST(QuestChain, QuestElevenShowsSoonAndHandsOnToTwelve) {
  WorldFixture f;
  quest1& q = f.get<quest1>();
  q.tek_quest = 11;
  f.world().scene().clearJournal();
  call(f, "quest1.OnClick");
  EXPECT_EQ(q.tek_quest, 12);
  EXPECT_TRUE(q.soon.shown());
  EXPECT_FALSE(f.played("quest1.questanim", "questanim"));
  EXPECT_EQ(player(f.world()).money, 0);

  q.tek_quest = 11;
  f.get<buy15>().level = 1;
  call(f, "quest1.OnClick");
  EXPECT_EQ(q.tek_quest, 13);
  EXPECT_EQ(player(f.world()).money, 2000);
}

TEST(QuestChain, FinishedChainIgnoresTheButton) {
  WorldFixture f;
  quest1& q = f.get<quest1>();
  q.tek_quest = 15;
  player(f.world()).bones = 50;
  f.get<buy16>().level = 1;
  call(f, "quest1.OnClick");
  EXPECT_EQ(q.tek_quest, 15);
  EXPECT_EQ(player(f.world()).bones, 50);
  EXPECT_EQ(player(f.world()).money, 0);
}

TEST(QuestChain, PanelsOfFinishedQuestsHideAndTheActiveOneShows) {
  WorldFixture f;
  quest1& q = f.get<quest1>();
  const Obj* panels[] = {&q.quest_one,  &q.quest_two,    &q.quest_tthree, &q.quest_fo,
                         &q.quest_five, &q.quest_six,    &q.quest_seven,  &q.quest_ate,
                         &q.quest_nine, &q.quest_ten,    &q.soon,         &q.quest_odinad,
                         &q.quest_dwenad, &q.quest_trenad};
  f.step();
  EXPECT_TRUE(panels[0]->shown());
  for (int k = 1; k < 14; ++k) EXPECT_FALSE(panels[k]->shown()) << k + 1;

  player(f.world()).bones = 12;
  call(f, "quest1.OnClick");
  EXPECT_EQ(player(f.world()).bones, 2);
  f.step();
  EXPECT_FALSE(panels[0]->shown());
  EXPECT_TRUE(panels[1]->shown());

  // A later panel the scene happens to show is left alone.
  panels[9]->show();
  q.tek_quest = 6;
  f.step();
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(panels[k]->shown()) << k + 1;
  EXPECT_TRUE(panels[5]->shown());
  EXPECT_TRUE(panels[9]->shown());

  q.tek_quest = 15;
  f.step();
  for (int k = 0; k < 14; ++k) EXPECT_FALSE(panels[k]->shown()) << k + 1;
}

TEST(QuestChain, BlueCrystalLabel) {
  WorldFixture f;
  f.get<quest1>().blue_crystall = 37;
  f.step();
  EXPECT_EQ(f.get<quest1>().bluecountt.text(), "37");
}

}  // namespace
}  // namespace quir
