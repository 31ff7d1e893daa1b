// The save code carries the whole save to another device, and a code that is not whole and ours
// changes nothing.
#include <gtest/gtest.h>

#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "core/save_code.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

TEST(SaveCode, ExportThenImportOnAnotherDeviceGivesTheSameGame) {
  WorldFixture from;
  player(from.world()).money = 4321;
  player(from.world()).level = 57;
  from.get<passivedamage>().damage_sec = 88;
  from.store.set("Name", "Ann <b>");
  const std::string code = exportSaveCode(from.world());

  WorldFixture to;
  player(to.world()).money = 5;
  to.pause();
  const ImportOutcome r = importSaveCode(code + "\n", to.world(), to.store);
  ASSERT_EQ(r.result, ImportResult::Ok) << r.message;
  to.restart();
  EXPECT_EQ(player(to.world()).money, 4321);
  EXPECT_EQ(player(to.world()).level, 57);
  EXPECT_EQ(to.get<passivedamage>().damage_sec, 88);
  EXPECT_EQ(*to.store.get("Name"), "Ann <b>");
}

TEST(SaveCode, BrokenOrForeignCodesAreRefusedAndChangeNothing) {
  WorldFixture from;
  player(from.world()).money = 777;
  const std::string code = exportSaveCode(from.world());
  std::string flipped = code;
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';

  struct Case {
    std::string code;
    ImportResult want;
  };
  const Case cases[] = {
      {"", ImportResult::NotASaveCode},
      {"hello", ImportResult::NotASaveCode},
      {code.substr(0, code.size() / 2), ImportResult::Damaged},
      {flipped, ImportResult::Damaged},
      {"QRD1.!!!!.00000000", ImportResult::Damaged},
  };
  for (const Case& c : cases) {
    WorldFixture to;
    player(to.world()).money = 12;
    to.pause();
    const std::string before = *to.store.get("SV");
    const ImportOutcome r = importSaveCode(c.code, to.world(), to.store);
    EXPECT_EQ(r.result, c.want) << c.code;
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(*to.store.get("SV"), before) << c.code;
  }
}

// A real code is about 10 KB; a pasted text past 256 KB is no code, even one well made (a
// name of 150 KB makes a code of 200 KB, one of 200 KB a code of 267 KB).
TEST(SaveCode, ACodeFarLongerThanAnySaveIsNoCode) {
  const auto withName = [](size_t n) {
    return encodeSaveCode("{\"v\":1,\"records\":{},\"Name\":\"" + std::string(n, 'x') + "\"}");
  };
  for (const auto& [code, want] : {std::pair{withName(150 * 1024), ImportResult::Ok},
                                   std::pair{withName(200 * 1024), ImportResult::NotASaveCode}}) {
    WorldFixture to;
    EXPECT_EQ(importSaveCode(code, to.world(), to.store).result, want) << code.size();
  }
}

}  // namespace
}  // namespace quir
