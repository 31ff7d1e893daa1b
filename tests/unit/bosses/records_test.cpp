// The records of the bosses and the boosts: members in their stored order, and a store pass and a
// restart that bring every one of them back, a running cooldown going on from its saved time.
#include <gtest/gtest.h>

#include <string>

#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "boss_fixture.hpp"
#include "bosses/arena.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"

namespace quir {

namespace {
// Builds one line of text from the first component with this record key: its name, its record
// type, then its saved fields in declared order. An unknown key gives "absent", so a failed
// comparison still prints something readable.
std::string layout(const World& w, std::string_view key) {
  for (const ComponentInfo& ci : w.components()) {
    if (ci.recordKey != key) continue;
    std::string out = std::string(ci.name) + " " + std::string(ci.recordType) + ":";
    // Fields that are not saved are skipped, and a field with f set gets the suffix ":f", as in
    // "timeStart:f".
    for (const FieldAccess& f : ci.fields)
      if (f.saved) out += " " + std::string(f.name) + (f.f ? ":f" : "");
    return out;
  }
  return "absent";
}
}  // namespace

// Order and suffix are part of the compared text, so moving, renaming, adding or retyping a saved
// member makes its row fail.
TEST(BossRecords, MembersInStoredOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"TV", "kolotitbossa Tave: energy"},
      {"DV", "bossslos Dave: slos"},
      {"SKR", "skorrathregen SKRave: schet timeStart:f checkshow wsyallootushel skr_gotow prowerkadovo"},
      {"ARENAONEE", "gogoaren Arenaonavee: arenadmg warenadmg scheto ten"},
      {"QQ", "adthree QQave: schet schet1 timeStart:f checkshow timeStart2:f prowerkakoda1 eliteskin1 "
             "prowerkakodacrys prowerkakodacrys2 prowerkakodacrys3 prowerkakodacrys4"},
      {"NE", "butda2 NEave: schet timeStart:f checkshow"},
      {"RE", "butda2ha REave: schet timeStart:f checkshow"},
      {"XE", "butda3ha XEave: schet timeStart:f checkshow"},
      {"DE", "yesenergy DEave: schet timeStart:f checkshow"},
      {"PV", "doublegold Pave: newschet timeStartmoney:f goldTimer:f"},
      {"QV", "doubleuron Qave: newschet1 doubleTimer:f"},
  };
  Timed f;
  for (const auto& [key, want] : cases) EXPECT_EQ(layout(f.world(), key), want);
}

// Everything these records hold, changed in play, comes back after a pause and a restart.
TEST(BossRecords, RoundTripAndCooldownsGoOn) {
  Timed f;
  f.get<kolotitbossa>().energy = 5;
  f.get<bossslos>().slos = 1;
  // Each control on screen as the play that leads to it would leave it.
  for (const char* control : {"boss3_start", "boss1_loot_double", "boosts_crystals_video",
                              "boosts_gold_video", "craftitemoneObject", "arena_upgrade"})
    reveal(f, control);
  f.press("boss3_start");  // the dragon's cooldown starts
  f.press("boss1_loot_double");  // a grant pending
  f.press("boosts_crystals_video");
  f.press("boosts_gold_video");
  f.g().craftitemone = 1;
  f.press("craftitemoneObject");
  f.get<gogoaren>().battle_token = 4;
  f.press("arena_upgrade");
  f.get<gogoaren>().warenadmg = 3;
  f.get<gogoaren>().scheto = 4;
  f.get<gogoaren>().ten = 11;
  f.get<skorrathregen>().prowerkadovo = 1;
  f.get<skorrathregen>().checkshow = 6;
  adthree& a = f.get<adthree>();
  a.prowerkakoda1 = 1, a.eliteskin1 = 2, a.prowerkakodacrys = 3, a.prowerkakodacrys2 = 4;
  a.prowerkakodacrys3 = 5, a.prowerkakodacrys4 = 6;
  f.get<doubleuron>().newschet1 = 9;
  f.play(0.5f);
  f.pause();
  f.restart();

  EXPECT_EQ(f.get<kolotitbossa>().energy, 5);
  EXPECT_EQ(f.get<bossslos>().slos, 1);
  const skorrathregen& r = f.get<skorrathregen>();
  EXPECT_EQ(r.skr_gotow, 0);
  EXPECT_EQ(r.timeStart, 1499.5f);
  EXPECT_EQ(r.prowerkadovo, 1);
  EXPECT_EQ(r.checkshow, 6);
  const gogoaren& ar = f.get<gogoaren>();
  EXPECT_EQ(ar.arenadmg, 2);
  EXPECT_EQ(ar.warenadmg, 3);
  EXPECT_EQ(ar.scheto, 4);
  EXPECT_EQ(ar.ten, 11);
  const adthree& q = f.get<adthree>();
  EXPECT_EQ(q.schet, 1);
  EXPECT_EQ(q.schet1, 1);
  EXPECT_EQ(q.timeStart, 0.5f);
  EXPECT_EQ(q.timeStart2, 299.5f);
  EXPECT_EQ(q.prowerkakoda1, 1);
  EXPECT_EQ(q.eliteskin1, 2);
  EXPECT_EQ(q.prowerkakodacrys, 3);
  EXPECT_EQ(q.prowerkakodacrys2, 4);
  EXPECT_EQ(q.prowerkakodacrys3, 5);
  EXPECT_EQ(q.prowerkakodacrys4, 6);
  EXPECT_EQ(f.get<butda2>().schet, 1);
  EXPECT_EQ(f.get<butda2>().timeStart, 0.5f);
  EXPECT_EQ(f.get<doublegold>().newschet, 1);
  EXPECT_EQ(f.get<doublegold>().timeStartmoney, 179.5f);
  EXPECT_EQ(f.get<doublegold>().goldTimer, 59.5f);
  EXPECT_EQ(f.get<doubleuron>().doubleTimer, 29.5f);
  EXPECT_EQ(f.get<doubleuron>().newschet1, 9);

  // The grants come half a second of game time after the restart, the cooldowns go on.
  f.play(0.5f);
  EXPECT_EQ(f.g().crystall, 2 + 4);
  f.play(1499.0f);
  EXPECT_EQ(f.get<skorrathregen>().skr_gotow, 1);
}

TEST(BossRecords, AHugeStoredCooldownEndsAtTheNextStep) {
  // A stored time far above the full 1500, far below 0, or just past full at 1501 is not counted
  // down. The next step ends the cooldown and puts 1500 back, so a damaged record cannot block the
  // start for ages.
  for (const char* t : {"3e38", "-1e30", "1501"}) {
    Timed f;
    // The record holds just the two members that matter here, with skr_gotow 0 for a cooldown
    // still running.
    f.store.set("SKR", std::string(R"({"skr_gotow":0,"timeStart":)") + t + "}");
    f.restart();
    f.stepOnce();
    EXPECT_EQ(f.get<skorrathregen>().skr_gotow, 1) << t;
    EXPECT_EQ(f.get<skorrathregen>().timeStart, 1500.0f) << t;
  }
}

}  // namespace quir
