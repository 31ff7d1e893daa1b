// The player's name: stored the moment it is entered, exactly as entered, and greeted from the
// next start on.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/shell/playername.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Enters names through CheckName or the scene's input field, then checks the text under the store
// key Name, the greeting and the name panel. Restarts follow without a pause, so a name that
// survives must have been stored by CheckName itself. One case uses a real file in place of the
// fixture's store and reopens it, to show that the bytes come back unchanged.
TEST(PlayerName, AskedForOnAFreshStart) {
  WorldFixture f;
  EXPECT_TRUE(f.get<PlayerName>().namePan.shown());
  EXPECT_EQ(f.get<PlayerName>().textForDebug.text(), "");
}

TEST(PlayerName, StoredAtOnceAndGreetedAfterARestart) {
  // The explicit length 10 keeps the zero byte: built from the literal alone, that string would
  // end after "nul".
  const std::string names[] = {
      "Ann", "", "  two  spaces  ", "<b>bold</b> & \"quotes\" \\ {\"SV\":1}", "Ёжик 🦔 لاعب",
      std::string(5000, 'x'), std::string("nul\0inside", 10), "\xff\xfe not UTF-8",
  };
  for (const std::string& name : names) {
    WorldFixture f;
    f.get<PlayerName>().CheckName(name);
    EXPECT_EQ(f.store.get("Name"), name);
    EXPECT_EQ(f.get<PlayerName>().textForDebug.text(), "Ваше имя: " + name);
    f.restart();  // no pause in between
    EXPECT_EQ(f.get<PlayerName>().textForDebug.text(), "Добро пожаловать: " + name);
    EXPECT_FALSE(f.get<PlayerName>().namePan.shown());
  }
}

TEST(PlayerName, ReachesTheDiskWithoutAPause) {
  const auto path =
      (std::filesystem::temp_directory_path() / ("quir-name-" + std::to_string(::getpid()))).string();
  std::filesystem::remove(path);
  const std::string name = "Ann \"the\" \xd0\x81\n<i>";
  {
    FileStore store(path);
    HeadlessPlatform host(store);
    World w(host.platform);
    w.get<PlayerName>().CheckName(name);
  }  // the process ends here without a pause notification
  FileStore reopened(path);
  EXPECT_EQ(reopened.openProblem(), "");
  EXPECT_EQ(reopened.get("Name"), name);
  // Entering a name stores it alone, with no SV record beside it.
  EXPECT_FALSE(reopened.has("SV"));
  std::filesystem::remove(path);
}

TEST(PlayerName, TheInputFieldEntersTheName) {
  WorldFixture f;
  const int32_t input = f.world().scene().find("shell_name_input");
  // ASSERT, because a negative index must not be passed on to edit.
  ASSERT_GE(input, 0);
  f.world().edit(input, "Bo");
  EXPECT_EQ(f.store.get("Name"), "Bo");
}

}  // namespace
}  // namespace quir
