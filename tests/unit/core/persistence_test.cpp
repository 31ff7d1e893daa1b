// The records "SV" and "ZV": a store pass and a restart give the same state back; a broken record
// or member leaves only itself at its initial values; a stored mini-boss index outside the scene's
// array is wrapped into it.
#include <gtest/gtest.h>

#include <climits>

#include "battle_fixture.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "shop/weapons.hpp"

namespace quir {

namespace {
// Checks what passes through the store by changing a running Battle, pausing it so that the
// records are written, and restarting it so that they are read back. Changes made after the last
// pause would be lost, so tests with a hand-written record put it in the store and restart without
// pausing. Some tests walk the components' field tables, found here by name, which must be a
// registered component because the result is dereferenced unchecked.
const ComponentInfo& info(Battle& f, std::string_view name) { return *f.world().component(name); }
}  // namespace

TEST(Records, EveryMemberOfSVAndZVSurvivesARestart) {
  Battle f;
  // Each saved member gets a number of its own, 1000 to 1130 over both components, so two members
  // swapped in a record would show.
  int32_t v = 1000;
  for (const char* name : {"Game", "passivedamage"})
    for (const FieldAccess& m : info(f, name).fields)
      if (m.saved) *m.i = v++;
  f.g().currentminiboss = 3;  // a valid index; other values are wrapped on load
  f.pause();
  const std::string sv = *f.store.get("SV");
  const std::string zv = *f.store.get("ZV");
  f.restart();

  v = 1000;
  int members = 0;
  for (const char* name : {"Game", "passivedamage"})
    for (const FieldAccess& m : info(f, name).fields) {
      if (!m.saved) continue;
      // currentminiboss used up a number in the first loop too, so v still moves on here and later
      // members stay in line.
      const int32_t want = std::string_view(m.name) == "currentminiboss" ? 3 : v;
      EXPECT_EQ(*m.i, want) << name << "." << m.name;
      ++v;
      ++members;
    }
  // A member that lost its saved mark would be skipped by both loops; only this count notices. It
  // has to change whenever a saved member is added or removed.
  EXPECT_EQ(members, 129 + 2);
  f.pause();
  // Storing the restored game must give the same text again, byte for byte.
  EXPECT_EQ(*f.store.get("SV"), sv);
  EXPECT_EQ(*f.store.get("ZV"), zv);
}

TEST(Records, StoredTextIsOneObjectInDeclarationOrder) {
  Battle f;
  f.pause();
  const std::string sv = *f.store.get("SV");
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(sv.rfind(R"({"score":5,"money":0,"damage":1,"level":1,"tek_lvl":1,)", 0), 0u) << sv;
  EXPECT_NE(sv.find(R"("premium8":0,"langCheck":0})"), std::string::npos) << sv;
  EXPECT_EQ(*f.store.get("ZV"), R"({"damage_sec":0,"schetx":0})");
}

TEST(Records, RestartKeepsTheSavedAndResetsTheRest) {
  Battle f;
  f.kills(3);
  f.g().score = 17;
  // These prices are not kept, so the 9 must give way to the initial price, unlike the score of
  // 17.
  f.get<buy11>().price = 9;
  f.get<buy14>().price = 9;
  f.pause();
  f.restart();
  EXPECT_EQ(f.g().score, 17);
  EXPECT_EQ(f.g().money, 3);
  EXPECT_EQ(f.g().currentMonster, 0);
  EXPECT_EQ(f.get<buy11>().price, 50);
  EXPECT_EQ(f.get<buy12>().price, 75);
  EXPECT_EQ(f.get<buy13>().price, 100);
  EXPECT_EQ(f.get<buy14>().price, 200);
  EXPECT_TRUE(f.g().units[0].shown());
}

TEST(Records, ARecordThatIsNotAJsonObjectLeavesOnlyItsComponentAtInitialValues) {
  for (const char* bad : {"not json", "[1,2,3]", "", "{\"score\":"}) {
    Battle f;
    f.store.set("SV", bad);
    // A good second record shows that the damage stays within one component: its 4 must still
    // load.
    f.store.set("ZV", R"({"damage_sec":4,"schetx":1})");
    f.restart();
    EXPECT_EQ(f.g().score, 5) << bad;
    EXPECT_EQ(f.g().needexp, 250) << bad;
    EXPECT_EQ(f.get<passivedamage>().damage_sec, 4) << bad;
    ASSERT_EQ(f.world().loadWarnings().size(), 1u) << bad;
    EXPECT_NE(f.world().loadWarnings()[0].find("\"SV\""), std::string::npos);
  }
}

TEST(Records, MembersOfTheWrongTypeReadAsAbsent) {
  Battle f;
  // A whole number written as 300.0 is accepted, but 2.5 is not. -2147483648 just fits 32 bits,
  // while 2147483648 is one too many and reads as 0.
  f.store.set("SV", R"({"score":"7","money":12,"damage":true,"level":null,"exp":[1],)"
                    R"("crystall":{},"killstat":2.5,"tek_lvl":1e12,"needexp":300.0,)"
                    R"("glawa":-2147483648,"sotka":2147483648,"unknown":5})");
  f.restart();
  const Game& g = f.g();
  EXPECT_TRUE(f.world().loadWarnings().empty());
  // An absent member becomes 0, not its initial value: score would be 5 in a fresh game, and is 5
  // when the whole record is unreadable.
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.money, 12);
  EXPECT_EQ(g.damage, 0);
  EXPECT_EQ(g.level, 0);
  EXPECT_EQ(g.exp, 0);
  EXPECT_EQ(g.crystall, 0);
  EXPECT_EQ(g.killstat, 0);
  EXPECT_EQ(g.tek_lvl, 0);
  EXPECT_EQ(g.needexp, 300);
  EXPECT_EQ(g.glawa, INT32_MIN);
  EXPECT_EQ(g.sotka, 0);
  EXPECT_EQ(f.get<buy1>().price, 0);  // absent
  f.step(3);               // and such a game still runs
}

TEST(Records, StoredMiniBossIndexOutsideTheArrayIsWrapped) {
  struct Case {
    // With five mini-bosses the index is the remainder by 5, brought up into 0 to 4 when negative:
    // 7 gives 2, and -3 gives -3 + 5 = 2.
    int32_t stored, index;
  } cases[] = {{7, 2}, {-3, 2}, {5, 0}, {INT32_MIN, 2}, {INT32_MAX, 2}};
  for (const Case& c : cases) {
    Battle f;
    ASSERT_EQ(f.g().miniboss.size(), 5u);
    // The fight must be running when stored, or the restart would have no mini-boss to show.
    f.g().minibossactive = 1;
    f.g().minibosshp = 100;
    f.g().currentminiboss = c.stored;
    f.pause();
    f.restart();
    Game& g = f.g();
    EXPECT_EQ(g.currentminiboss, c.index) << c.stored;
    // The fight in progress is on screen again.
    EXPECT_TRUE(g.miniboss[static_cast<size_t>(c.index)].shown()) << c.stored;
    EXPECT_FALSE(g.units[0].shown());
    EXPECT_FALSE(g.prostohppanel.shown());
    EXPECT_TRUE(g.minibosshppanel.shown());
    f.tap();
    EXPECT_EQ(g.minibosshp, 99);
    EXPECT_TRUE(
        f.played("Game.minibossanimation[" + std::to_string(c.index) + "]", "mininbossanimation"));
    // Ending the fight must hide the mini-boss at the wrapped index and bring the ordinary unit
    // back.
    g.minibosshp = 0;
    f.step();
    EXPECT_FALSE(g.miniboss[static_cast<size_t>(c.index)].shown());
    EXPECT_TRUE(g.units[0].shown());
  }
}

TEST(Records, ForeignIndicesNeverReachOutsideTheArrays) {
  Battle f;
  Game& g = f.g();
  g.currentMonster = -7;
  g.currentlevelkrugi = 99;
  g.level = g.sotka = 300;
  g.odinn = 60;  // a mini-boss starts at level 300 as well
  g.currentminiboss = -1;
  f.kill();
  EXPECT_EQ(g.currentMonster, 4);  // -7 wrapped to 3, then the kill moved on
  EXPECT_EQ(g.currentlevelkrugi, 0);
  EXPECT_EQ(g.currentminiboss, 0);
  // Set in the running game, so the tap itself has to wrap it, 12 to 2, without a load in between.
  g.currentminiboss = 12;
  f.tap();
  EXPECT_EQ(g.currentminiboss, 2);
}

}  // namespace quir
