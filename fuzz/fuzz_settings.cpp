// Arbitrary text as the settings file.
#include <cstdint>
#include <string_view>

#include "platform/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quir::Settings s;
  std::string problem;
  const bool ok = quir::parseSettings(
      std::string_view(reinterpret_cast<const char*>(data), size), s, problem);
  // A step moves time forward, and never by less than a phone can draw or more than a timer may jump.
  if (ok && !(s.physicsStep >= 0.005f && s.physicsStep <= 0.1f)) __builtin_trap();
  if (ok && s.hiddenGrantAmount < 1) __builtin_trap();
  if (!ok && problem.empty()) __builtin_trap();         // a refusal always says why
  return 0;
}
