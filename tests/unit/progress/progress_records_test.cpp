// The four records of quests, achievements and level rewards: their members in stored order,
// a store and restart that brings every member back, and tier buttons that are their own claims.
#include <gtest/gtest.h>

#include "progress/achievements.hpp"
#include "progress/quest1.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// One record as the world should describe it: the component's name, the store key, the record
// type's name, and the saved members in the order they are written.
struct RecordCase {
  const char* component;
  const char* key;
  const char* type;
  std::vector<std::string> members;
};

// The member lists are compared whole, so a saved member that is added, dropped or moved fails
// until its row here is changed to match.
const RecordCase kRecords[] = {
    {"quest1", "QUEST", "Questave", {"tek_quest", "blue_crystall", "killtoxic", "casinoate"}},
    {"ac1",
     "DOO",
     "DOOave",
     {"getachivka", "ach1prisiw", "stadiyach1", "stadiyach2", "stadiyach3", "stadiyach4",
      "stadiyakonec", "stadiyach12", "stadiyach22", "stadiyach32", "stadiyach42", "stadiyakonec2",
      "ach2hero", "sdelanoprisiwow", "check4", "check2", "check3", "check5", "check6", "check7",
      "check8", "check9", "check10"}},
    {"lvl2prem",
     "UV",
     "Uave",
     {"skin5activepr", "lvl5rewardpr", "wsyalli5pr", "lvl2rewardpr", "wsyallipr", "lvl3rewardpr",
      "wsyalli3pr", "lvl4rewardpr", "wsyalli4pr", "lvl6rewardpr", "wsyalli6pr", "lvl8rewardpr",
      "wsyalli8pr"}},
    {"lvl2rew",
     "VV",
     "Vave",
     {"skin5active", "lvl5reward", "wsyalli5", "lvl2reward", "wsyalli", "lvl3reward",
      "wsyalli3", "lvl4reward", "wsyalli4", "lvl6reward", "wsyalli6", "lvl8reward", "wsyalli8",
      "lvl10reward", "wsyalli10", "lvl12reward", "wsyalli12", "lvl14reward", "wsyalli14",
      "lvl16reward", "wsyalli16", "lvl18reward", "wsyalli18", "lvl20reward", "wsyalli20"}},
};

TEST(ProgressRecords, MembersInStoredOrder) {
  WorldFixture f;
  for (const RecordCase& r : kRecords) {
    const ComponentInfo* found = f.world().component(r.component);
    ASSERT_NE(found, nullptr) << r.component;
    const ComponentInfo& ci = *found;
    EXPECT_EQ(ci.recordKey, r.key);
    EXPECT_EQ(ci.recordType, r.type);
    std::vector<std::string> saved;
    // Fields not marked as saved are passed over, so a component can hold them without a place in
    // its row.
    for (const FieldAccess& fa : ci.fields)
      if (fa.saved) {
        saved.emplace_back(fa.name);
        EXPECT_NE(fa.i, nullptr) << fa.name << " is an integer";
      }
    EXPECT_EQ(saved, r.members) << r.key;
  }
}

TEST(ProgressRecords, StoredTextFollowsTheRecordOrder) {
  WorldFixture f;
  quest1& q = f.get<quest1>();
  q.tek_quest = 9;
  q.blue_crystall = 31;
  q.killtoxic = 1;
  // casinoate was left at its starting 0 and is still expected in the text: a member is written
  // even when nothing has changed it.
  f.pause();
  EXPECT_EQ(*f.store.get("QUEST"),
            R"({"tek_quest":9,"blue_crystall":31,"killtoxic":1,"casinoate":0})");
}

TEST(ProgressRecords, StoreAndRestartBringsEveryMemberBack) {
  WorldFixture f;
  // One running number gives each member of all four records its own value: quest1 takes 2 to 5,
  // ac1 starts at 6 and lvl2prem at 29. Two members swapped, within a record or across two, would
  // read back wrong.
  int32_t v = 2;
  for (const RecordCase& r : kRecords)
    for (const std::string& m : r.members) counter(f, at(r.component, m)) = v++;
  f.pause();
  f.restart();
  // The count starts over and the rows are walked in the same order, so each member is asked for
  // the number it was given.
  v = 2;
  for (const RecordCase& r : kRecords)
    for (const std::string& m : r.members) EXPECT_EQ(counter(f, at(r.component, m)), v++) << m;
}

// A tier button the panel hides is the very control that claims, so a hidden tier cannot be
// pressed.
TEST(ProgressScene, HiddenTierButtonsAreTheClaimControls) {
  WorldFixture f;
  const SceneSource& src = f.world().scene().source();
  const ac1& a = f.get<ac1>();
  // The list of handlers is compared whole, so a button with no handler, or with a second one
  // beside its claim, fails too.
  const std::pair<const Obj*, const char*> tiers[] = {
      {&a.achiev1but1, "getac1.OnClick"},  {&a.achiev1but2, "getac12.OnClick"},
      {&a.achiev1but3, "getac13.OnClick"}, {&a.achiev1but4, "getac14.OnClick"},
      {&a.achiev2but1, "getac2.OnClick"},  {&a.achiev2but2, "getac22.OnClick"},
      {&a.achiev2but3, "getac32.OnClick"}, {&a.achiev2but4, "getac42.OnClick"}};
  for (const auto& [obj, press] : tiers)
    EXPECT_EQ(src.objects[obj->id()].presses, std::vector<std::string>{press});
}

}  // namespace
}  // namespace quir
