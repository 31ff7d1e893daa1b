// The file store under SIGKILL: a runner killed at any moment of a store pass leaves a store
// whose every record is the old or the new text, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "core/player.hpp"
#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {
namespace {

// The child stores pass after pass, each pass with Game.money one higher; the texts of each
// record are therefore the texts of pass k or of pass k+1. It says on `ready` when the first pass
// is on disk, so every kill lands among store passes over an existing file, however slow the
// build (the sanitizer's first pass takes longer than a whole round natively).
[[noreturn]] void storeForever(const std::string& path, int ready) {
  FileStore store(path);
  HeadlessPlatform host(store);
  World world(host.platform);
  for (int32_t pass = 1;; ++pass) {
    player(world).money = pass;
    player(world).level = pass;  // two members of one record move together
    world.pause();
    if (pass == 1) {
      const char one = 1;
      if (::write(ready, &one, 1) != 1) ::_exit(3);
      ::close(ready);
    }
  }
}

TEST(FileStore, KilledWhileStoringLeavesOldOrNewNeverTorn) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("quir-crash-" + std::to_string(::getpid()))).string();
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delay(0, 20000);
  for (int round = 0; round < 40; ++round) {
    std::filesystem::remove(path);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      storeForever(path, ready[1]);
    }
    ::close(ready[1]);
    char got = 0;
    const bool passed = ::read(ready[0], &got, 1) == 1;
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(passed) << "round " << round << ": the child ended before its first pass";
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(std::filesystem::exists(path)) << "round " << round;
    FileStore reread(path);
    ASSERT_TRUE(reread.openProblem().empty()) << "round " << round << ": the file is torn";
    // Every record reads, and the two members of "SV" come from the same pass.
    HeadlessPlatform host(reread);
    World world(host.platform);
    EXPECT_TRUE(world.loadWarnings().empty()) << "round " << round;
    EXPECT_EQ(player(world).money, player(world).level) << "round " << round;
    EXPECT_GE(player(world).money, 1) << "round " << round;
  }
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".tmp");
}

}  // namespace
}  // namespace quir
