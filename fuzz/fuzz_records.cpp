// Arbitrary text as every stored record at once (and, line by line, as one record each): the
// game must load, step, take presses and store again without a crash or undefined behaviour.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/world.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quir::MemoryStore store;
  quir::Random random(size);
  quir::Input input;
  quir::ScriptedAds ads;
  quir::RecordedApp app;
  quir::Platform platform{store, random, input, ads, app, quir::Settings{}};
  static const std::vector<std::string> keys = [&] {  // the game's keys, read off one world
    std::vector<std::string> k;
    quir::World probe(platform);
    for (const auto& ci : probe.components())
      if (!ci.recordKey.empty()) k.emplace_back(ci.recordKey);
    return k;
  }();
  const bool perLine = !text.empty() && text[0] == '\n';
  size_t pos = 0;
  for (const auto& k : keys) {
    if (!perLine) {
      store.set(k, text);
      continue;
    }
    const size_t end = text.find('\n', pos + 1);
    store.set(k, text.substr(pos, end == std::string_view::npos ? text.npos : end - pos));
    if (end == std::string_view::npos) break;
    pos = end;
  }
  quir::World world(platform);
  for (int i = 0; i < 3; ++i) world.step(0.02f);
  for (const auto& ci : world.components())
    for (const auto& h : ci.handlers) h.call(ci.self, h.takesText ? text.substr(0, 64) : "");
  world.step(0.02f);
  world.pause();
  return 0;
}
