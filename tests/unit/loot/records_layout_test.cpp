// The stored form of the loot, pet, forge, equipment and casino records: key, record name and
// members in their stored order (the order of the JSON text), floats marked.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

namespace quir {
namespace {

// What one component's saved record must look like. The members are compared as a sequence, so
// their order here carries meaning.
struct Expected {
  const char* component;
  const char* key;
  const char* type;
  std::vector<std::string> members;  // "name" or "name:f" for a float
};
// Renaming, moving, adding or dropping a saved member breaks its row. Here timeStartx is the one
// float.
const Expected kExpected[] = {
    {"openloot1",
     "WV",
     "Wave",
     {"open_count", "spell3count", "counthat1", "counthat2", "counthat3", "counthat4", "counthat5",
      "counthat6", "countpod1", "countpod2", "countpod3", "countpod4", "countpod5", "countpod6",
      "crowncraft", "torvashstone"}},
    {"openloot2", "XV", "Xave", {"schettoxic", "spell3count"}},
    {"openloot3", "YV", "Yave", {"schettoxic", "spell3count", "hatche3", "hatche4", "hatche5"}},
    {"eggb1",
     "EGG",
     "Eggave",
     {"counteggone", "hpeggone", "pet1", "pet2", "pet3", "pet4", "pet5", "pet6", "pet7", "pet8",
      "damagepet", "hppet", "counteggtwo", "hpeggtwo"}},
    {"petU1",
     "PET",
     "Petave",
     {"petact1", "petact2", "petact3", "petact4", "petact5", "petact6", "petact7", "petact8",
      "nonequip"}},
    {"useclever", "AJ", "AJave", {"usecraft"}},
    {"hate1",
     "RV",
     "Rave",
     {"equiphat1ok", "equiphat2ok", "equiphat3ok", "equiphat4ok", "equiphat5ok", "equiphat6ok",
      "equiphat7ok"}},
    {"pod1",
     "POD",
     "Podave",
     {"equipod1ok", "equipod2ok", "equipod3ok", "equipod4ok", "equipod5ok", "equipod6ok",
      "equipod7ok"}},
    {"casinoone", "OV", "Oave", {"timeStartx:f", "casinoad", "playcount"}},
};

class StoredRecord : public ::testing::TestWithParam<Expected> {};

TEST_P(StoredRecord, KeysNamesAndMembersInStoredOrder) {
  const Expected& e = GetParam();
  WorldFixture f;
  const ComponentInfo* c = f.world().component(e.component);
  // Stops the case on an unknown component, because the pointer is dereferenced right after.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->recordKey, e.key);
  EXPECT_EQ(c->recordType, e.type);
  std::vector<std::string> members;
  // Fields not marked as saved are passed over, so a component can gain one without changing its
  // row. A non-null f marks a float and adds the ":f" suffix, turning timeStartx into
  // "timeStartx:f".
  for (const FieldAccess& fa : c->fields)
    if (fa.saved) members.push_back(std::string(fa.name) + (fa.f ? ":f" : ""));
  // Comparing whole vectors catches a missing, extra or misplaced member in one check.
  EXPECT_EQ(members, e.members);
}

// Component names serve as case names unchanged, which works while they hold only letters, digits
// or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(LootRecords, StoredRecord, ::testing::ValuesIn(kExpected),
                         [](const auto& row) { return std::string(row.param.component); });

}  // namespace
}  // namespace quir
