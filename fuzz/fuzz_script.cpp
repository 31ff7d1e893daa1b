// Arbitrary text as a runner script. Long step counts are cut out first: they are valid and only
// slow, which is not what this target looks for.
#include <cstdint>
#include <sstream>
#include <string>

#include "runner/runner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string script(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(script);
  std::string line, kept;
  while (std::getline(lines, line)) {
    if (line.rfind("step ", 0) == 0 && line.size() > 8) continue;
    kept += line + "\n";
  }
  std::ostringstream out, err;
  quir::Runner runner(quir::RunnerOptions{}, out, err);
  std::istringstream in(kept);
  const int rc = runner.runScript(in);
  if (rc != 0 && rc != 1 && rc != 2) __builtin_trap();
  if (rc != 0 && err.str().rfind("line ", 0) != 0) __builtin_trap();  // errors name their line
  return 0;
}
