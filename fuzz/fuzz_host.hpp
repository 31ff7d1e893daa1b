// What the game's fuzz targets share: one World per process, launched again from the store for
// every input (World::reset builds exactly what a new World would, without binding the scene
// anew), and libFuzzer's plain schedule by default.
#pragma once
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir::fuzz {

// A memory store that can be emptied down to some keys, each keeping its entry and the memory
// of its text: the records target writes the same keys for every input, and allocations held
// over from the last input would make libFuzzer run the input again for a leak check.
struct ReusedStore : MemoryStore {
  // Drops every entry whose key is not in `keep` (sorted).
  void keepOnly(const std::vector<std::string>& keep) {
    auto k = keep.begin();
    for (auto it = entries_.begin(); it != entries_.end();) {
      while (k != keep.end() && *k < it->first) ++k;
      it = k != keep.end() && *k == it->first ? std::next(it) : entries_.erase(it);
    }
  }
};

struct Host {
  ReusedStore store;
  HeadlessPlatform services{store};
  std::unique_ptr<World> world;

  // Fresh services: an empty store, the given seed, one finger, no videos shown, running.
  void clear(uint64_t seed) {
    store = ReusedStore{};
    clearKeepingStore(seed);
  }
  void clearKeepingStore(uint64_t seed) { services.renew(seed); }
  // The application launches from the store as it stands.
  World& launch() {
    if (world)
      world->reset();
    else
      world = std::make_unique<World>(services.platform);
    return *world;
  }
};

inline Host& host() {
  static Host h;
  return h;
}

// One input reaches a few hundred components, tens of thousands of coverage features: the
// entropic schedule's bookkeeping per input then costs more than the input itself. A flag
// given on the command line still wins.
inline void plainSchedule(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-entropic=", 10) == 0) return;
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  static char flag[] = "-entropic=0";
  args.insert(args.begin() + 1, flag);
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}

}  // namespace quir::fuzz
