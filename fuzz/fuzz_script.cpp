// Arbitrary text as a runner script, one runner per process started over for each input. Steps
// past 20 in all, pauses past 2 and restarts past 1 are cut out first: they are valid and only
// slow (a pause is a whole store pass, a restart a whole launch), which is not what this target
// looks for; one of each already carries a world through a store and back.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_host.hpp"
#include "runner/runner.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  quir::fuzz::plainSchedule(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string script(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(script);
  std::string line, kept;
  long long steps = 0;
  int pauses = 0, restarts = 0;
  while (std::getline(lines, line)) {
    if (line == "step" || line.rfind("step ", 0) == 0) {
      const long long n = line.size() > 5 ? std::strtoll(line.c_str() + 5, nullptr, 10) : 1;
      if (n > 20 - steps) continue;
      steps += n > 0 ? n : 0;
    }
    if (line.rfind("pause", 0) == 0 && ++pauses > 2) continue;
    if (line.rfind("restart", 0) == 0 && ++restarts > 1) continue;
    kept += line + "\n";
  }
  static std::ostringstream out, err;
  static quir::Runner runner(quir::RunnerOptions{}, out, err);
  out.str("");
  err.str("");
  runner.startOver(quir::RunnerOptions{}.seed);
  std::istringstream in(kept);
  const int rc = runner.runScript(in);
  if (rc != 0 && rc != 1 && rc != 2) __builtin_trap();
  // Errors name their line; a store's warnings may come before the error that ends the run.
  if (rc != 0) {
    std::istringstream said(err.str());
    std::string first;
    while (std::getline(said, first) && first.rfind("warning: ", 0) == 0) {
    }
    if (first.rfind("line ", 0) != 0) __builtin_trap();
  }
  return 0;
}
