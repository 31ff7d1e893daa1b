// The headless runner: plays scripted scenarios against the game (see the README for the script
// language). Tests, benchmarks and balancing use it.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {

struct RunnerOptions {
  std::string storePath;     // empty: an in-memory store that starts empty
  std::string settingsPath;  // empty: the defaults
  uint64_t seed = 1;
};

// --seed N of the runner and the simulator: a whole number that fits 64 bits, digits only.
bool parseSeed(std::string_view text, uint64_t& seed);
inline constexpr std::string_view kSeedBound =
    "--seed must be a whole number from 0 to 18446744073709551615";

class Runner {
 public:
  Runner(const RunnerOptions& options, std::ostream& out, std::ostream& err);
  ~Runner();
  // 0 when the script ran to its end, 1 on a failed expectation, 2 on a command that could not
  // be carried out. Scripts run one after another on the same application.
  int runScript(std::istream& in);
  // Begins again as a new runner with these settings would on an emptied store, seeded with
  // `seed`: the fuzzer runs one script after another this way.
  void startOver(uint64_t seed);
  // Set-up problems (an unreadable settings file): non-empty means the runner cannot start.
  const std::string& startProblem() const { return startProblem_; }
  World& world() { return *world_; }

 private:
  struct Line;     // one script line: its command and words
  struct Command;  // a row of the command table
  static const Command* findCommand(std::string_view name);
  int command(const std::string& line);
  void launch();

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<FileStore> fileStore_;  // with a store file; else the host's own, in memory
  std::unique_ptr<HeadlessPlatform> host_;
  std::unique_ptr<World> world_;
  std::string startProblem_;
  int line_ = 0;
};

}  // namespace quir
