// Deeply nested JSON wherever the game reads text it did not just write: a corrupted store, a
// pasted save code, a settings file, a scene file. Each is refused the usual way, never a crash
// (a recursive reader runs out of stack around a few thousand levels).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/player.hpp"
#include "core/save_code.hpp"
#include "platform/json_parse.hpp"
#include "platform/scene_source.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Only arrays count towards depth, and inner sits at the innermost level: nested(2, "x") gives
// "[[x]]".
std::string nested(size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}
const std::string kDeep = nested(200000);  // what a corrupted store was seen holding

TEST(Nesting, TheReaderTakesTheGamesOwnDepthsAndRefusesDeeperOrTrailingText) {
  struct Case {
    std::string text;
    bool ok;
  };
  // The limit is inclusive and an object uses up a level like an array does, so kJsonMaxDepth - 1
  // arrays inside one object still pass and kJsonMaxDepth arrays inside it do not. The length 7
  // covers "{}", the zero byte and "junk"; without it the string would end at the zero byte and
  // become a plain "{}", which is accepted.
  const Case cases[] = {
      {nested(kJsonMaxDepth), true},
      {"{\"a\":" + nested(kJsonMaxDepth - 1) + "}", true},
      {nested(kJsonMaxDepth + 1), false},
      {"{\"a\":" + nested(kJsonMaxDepth) + "}", false},
      {std::string(200000, '['), false},  // never closed
      {kDeep, false},
      {"{} \n", true},
      {std::string("{}\0junk", 7), false},
      {"{}{}", false},
  };
  for (const Case& c : cases) {
    rapidjson::Document doc;
    EXPECT_EQ(parseJson(doc, c.text), c.ok) << c.text.substr(0, 40);
    if (!c.ok) {
      EXPECT_TRUE(doc.IsNull());
    }
  }
}

TEST(Nesting, ANestedRecordInTheStoreHarmsOnlyItsComponent) {
  for (const std::string& bad : {kDeep, "{\"money\":" + nested(5750) + "}"}) {
    WorldFixture f;
    // A nonzero amount, so that the 0 expected after the restart shows the record was dropped. The
    // bad text goes in after the pause, which would otherwise store a good record over it.
    player(f.world()).money = 5;
    f.pause();
    f.store.set("SV", bad);
    f.restart();
    EXPECT_EQ(f.world().loadWarnings().size(), 1u);
    EXPECT_EQ(player(f.world()).money, 0);
    f.step(3);
    f.pause();
  }
}

TEST(Nesting, ANestedStoreFileStartsEmpty) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quir-nested-" + std::to_string(::getpid()))).string();
  // The unnamed stream closes at the end of this statement, so the whole text is in the file
  // before FileStore opens it.
  std::ofstream(path, std::ios::binary) << kDeep;
  FileStore store(path);
  EXPECT_FALSE(store.openProblem().empty());
  EXPECT_TRUE(store.keys().empty());
  std::filesystem::remove(path);
}

TEST(Nesting, ANestedSaveCodeIsRefusedAndChangesNothing) {
  struct Case {
    std::string json;
    ImportResult want;
  };
  // In the BadRecord case the brackets are inside a JSON string: the outer text is shallow and
  // parses, and the depth shows only when the record itself is read. In the others the outer text
  // is too deep.
  const Case cases[] = {
      {nested(10000), ImportResult::Damaged},
      {"{\"v\":1,\"records\":{\"SV\":\"" + nested(5750) + "\"}}", ImportResult::BadRecord},
      {"{\"v\":1,\"records\":" + nested(5750) + "}", ImportResult::Damaged},
      {"{\"v\":1,\"records\":{},\"Name\":" + nested(5750) + "}", ImportResult::Damaged},
  };
  for (const Case& c : cases) {
    WorldFixture to;
    player(to.world()).money = 12;
    to.pause();
    // The pause above puts the SV entry in the store; this copy is what the refused import must
    // leave in place.
    const std::string before = *to.store.get("SV");
    EXPECT_EQ(importSaveCode(encodeSaveCode(c.json), to.world(), to.store).result, c.want)
        << c.json.substr(0, 40);
    EXPECT_EQ(*to.store.get("SV"), before);
  }
}

TEST(Nesting, NestedSettingsAreRefusedWithAReason) {
  for (const std::string& text : {kDeep, "{\"ads\":" + nested(5750) + "}"}) {
    Settings s;
    std::string problem;
    EXPECT_FALSE(parseSettings(text, s, problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST(Nesting, ANestedSceneFileIsAProblemNotACrash) {
  const std::string text = "{\"objects\":[" + nested(200000) + "]}";
  const SceneSource src = loadSceneSource({SceneFile{"deep.json", text.c_str()}});
  EXPECT_EQ(src.problems.size(), 1u);
  EXPECT_TRUE(src.objects.empty());
}

}  // namespace
}  // namespace quir
