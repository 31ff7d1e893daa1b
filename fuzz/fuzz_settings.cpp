// Arbitrary text as the settings file.
#include <cstdint>
#include <string_view>

#include "platform/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quir::Settings s;
  std::string problem;
  const bool ok = quir::parseSettings(
      std::string_view(reinterpret_cast<const char*>(data), size), s, problem);
  if (ok && !(s.physicsStep > 0.0f)) __builtin_trap();  // a step must move time forward
  if (!ok && problem.empty()) __builtin_trap();         // a refusal always says why
  return 0;
}
