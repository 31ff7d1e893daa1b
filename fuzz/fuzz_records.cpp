// Arbitrary text as every stored record at once (and, line by line, as one record each): the
// game must load, step, take presses and store again without a crash or undefined behaviour.
// Bounded to what one input needs: a step after the load, every handler once (the exit button
// among them runs a whole store pass), a step after the presses; the text given to every record
// at once is cut at 1 KB (it is read 57 times over, and a longer one only slows the load: the
// longest records come one a line).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_host.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  quir::fuzz::plainSchedule(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quir::fuzz::Host& h = quir::fuzz::host();
  static const std::vector<std::string> keys = [&] {  // the game's keys, read off the world
    std::vector<std::string> k;
    for (const auto& ci : h.launch().components())
      if (!ci.recordKey.empty()) k.emplace_back(ci.recordKey);
    return k;
  }();
  static const std::vector<std::string> sortedKeys = [] {
    auto k = keys;
    std::sort(k.begin(), k.end());
    return k;
  }();
  // The store holds the records this input gives and nothing else.
  h.store.keepOnly(sortedKeys);
  h.clearKeepingStore(size);
  const bool perLine = !text.empty() && text[0] == '\n';
  size_t pos = 0;
  bool given = true;
  for (const auto& k : keys) {
    if (!given) {
      h.store.remove(k);
    } else if (!perLine) {
      h.store.set(k, text.substr(0, 1024));
    } else {
      const size_t end = text.find('\n', pos + 1);
      h.store.set(k, text.substr(pos, end == std::string_view::npos ? text.npos : end - pos));
      given = end != std::string_view::npos;
      pos = end;
    }
  }
  quir::World& world = h.launch();
  world.step(0.02f);
  for (const auto& ci : world.components())
    for (const auto& hd : ci.handlers) hd.call(ci.self, hd.takesText ? text.substr(0, 64) : "");
  world.step(0.02f);
  return 0;
}
