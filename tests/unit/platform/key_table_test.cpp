// The game's table of storage keys: which component stores under which key, its record's name
// and how many members it holds. Old saves are read by these keys, so none may move.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

namespace quir {
namespace {

// Compares a fixed table of storage records with what a freshly built world reports about its
// components. One walk over the world counts the records and their saved integer and float
// members; a second goes row by row, looks up each component by name and checks its key, record
// type and number of saved members. The closing totals tie the two together, so a change on either
// side shows up. Changing a record's saved members means changing its row and a total as well.
struct KeyRow {
  const char* key;  // "*": a key of the component's own choosing
  const char* component;
  const char* record;
  size_t members;
};

TEST(KeyTable, EveryRecordUnderItsKeyWithItsMembers) {
  const KeyRow rows[] = {
      {"SV", "Game", "Save", 129},
      {"ZV", "passivedamage", "Zave", 2},
      {"AV", "buy1", "Aave", 2},
      {"BV", "buy2", "Bave", 1},
      {"CV", "buy3", "Cave", 1},
      {"EV", "buy4", "Eave", 1},
      {"FV", "buy5", "Fave", 1},
      {"GV", "buy6", "Gave", 1},
      {"HV", "buy7", "Have", 1},
      {"IV", "buy9", "Iave", 1},
      {"JV", "buy10", "Jave", 1},
      {"KEK", "buy15", "KEKave", 1},
      {"KEKK", "buy16", "KEKKave", 1},
      {"SDD", "buy17", "SDDave", 1},
      {"GDD", "buy18", "GDDave", 1},
      {"XDD", "buy19", "XDDave", 1},
      {"KV", "buysec1", "Kave", 2},
      {"LV", "buysec2", "Lave", 1},
      {"MV", "buysec3", "Mave", 1},
      {"NV", "buysec4", "Nave", 1},
      {"AB", "spellbuy1", "ABave", 3},
      {"AC", "spellbuy2", "ACave", 3},
      {"MO", "molitwaone", "Moave", 62},
      {"AD", "sprite2buy", "ADave", 1},
      {"AE", "sprite3buy", "AEave", 1},
      {"AF", "sprite4buy", "AFave", 1},
      {"WV", "openloot1", "Wave", 16},
      {"XV", "openloot2", "Xave", 2},
      {"YV", "openloot3", "Yave", 5},
      {"EGG", "eggb1", "Eggave", 14},
      {"PET", "petU1", "Petave", 9},
      {"AJ", "useclever", "AJave", 1},
      {"QUEST", "quest1", "Questave", 4},
      {"DOO", "ac1", "DOOave", 23},
      {"UV", "lvl2prem", "Uave", 13},
      {"VV", "lvl2rew", "Vave", 25},
      {"TV", "kolotitbossa", "Tave", 1},
      {"DV", "bossslos", "Dave", 1},
      {"SKR", "skorrathregen", "SKRave", 6},
      {"ARENAONEE", "gogoaren", "Arenaonavee", 4},
      {"QQ", "adthree", "QQave", 11},
      {"NE", "butda2", "NEave", 3},
      {"RE", "butda2ha", "REave", 3},
      {"XE", "butda3ha", "XEave", 3},
      {"DE", "yesenergy", "DEave", 3},
      {"PV", "doublegold", "Pave", 3},
      {"QV", "doubleuron", "Qave", 2},
      {"POW", "regeexpone", "POWave", 9},
      {"PZW", "regeexptwo", "PZWave", 9},
      {"*", "regefree", "POWave", 5},
      {"AG", "timer", "AGave", 2},
      {"AH", "timer2", "AHave", 2},
      {"AI", "timer3", "AIave", 3},
      {"AII", "timer4", "AIIave", 4},
      {"RV", "hate1", "Rave", 7},
      {"POD", "pod1", "Podave", 7},
      {"OV", "casinoone", "Oave", 3},
  };
  WorldFixture f;
  size_t ints = 0, floats = 0, records = 0;
  for (const ComponentInfo& ci : f.world().components()) {
    if (ci.recordKey.empty()) continue;
    ++records;
    // Fields that are not saved stay out of the totals; a saved one counts as a float when its
    // float pointer is set, otherwise as an integer.
    for (const FieldAccess& fa : ci.fields)
      if (fa.saved) (fa.f ? floats : ints) += 1;
  }
  for (const KeyRow& r : rows) {
    const ComponentInfo* ci = f.world().component(r.component);
    // A missing component fails its row but not the run: skipping on avoids the null pointer below
    // and still checks the remaining rows.
    if (!ci) {
      ADD_FAILURE() << "no component " << r.component;
      continue;
    }
    // The view makes this a comparison of text; two bare char pointers would compare addresses.
    // For a "*" row the key only has to be non-empty.
    if (std::string_view(r.key) != "*") {
      EXPECT_EQ(ci->recordKey, r.key) << r.component;
    }
    EXPECT_FALSE(ci->recordKey.empty()) << r.component;
    EXPECT_EQ(ci->recordType, r.record) << r.component;
    size_t n = 0;
    for (const FieldAccess& fa : ci->fields) n += fa.saved ? 1 : 0;
    EXPECT_EQ(n, r.members) << r.component;
  }
  // Each row names a different component, so equal counts mean that no component with a record is
  // absent from the table.
  EXPECT_EQ(records, std::size(rows));
  // The two totals add up to 425, the sum of the members column.
  EXPECT_EQ(ints, 405u);
  EXPECT_EQ(floats, 20u);
}

}  // namespace
}  // namespace quir
