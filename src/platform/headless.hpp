// Every service of a headless run held together: the store (one of its own in memory, or one
// given), the random draws, the fingers on the screen, the scripted ads, the recorded application
// and the Platform a World is built on. The runner, the simulator, the benchmarks and the tests
// each hold one; the page brings its own services.
#pragma once
#include <string>
#include <utility>

#include "platform/platform.hpp"

namespace quir {

class HeadlessPlatform {
 public:
  // On an in-memory store that starts empty.
  explicit HeadlessPlatform(uint64_t seed = 1, Settings settings = {})
      : HeadlessPlatform(own_, seed, std::move(settings)) {}
  // On a store kept elsewhere (a file, say), which outlives this.
  explicit HeadlessPlatform(PrefStore& kept, uint64_t seed = 1, Settings settings = {})
      : store(kept), random(seed), platform{kept, random, input, ads, app, std::move(settings)} {
    ads.supported_ = platform.settings.ads.supported;
  }
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // A new launch of the application: it runs, and no offer has initialised the ads yet.
  void launch() {
    app.quitRequested = false;
    ads.launch();
  }
  // The services as new on an emptied store, the draws seeded with `seed`.
  void clear(uint64_t seed) {
    for (const std::string& k : store.keys()) store.remove(k);
    store.commit();
    renew(seed);
  }
  // The services as new on the store as it stands, the draws seeded with `seed`.
  void renew(uint64_t seed) {
    random = Random(seed);
    input = Input{};
    ads = ScriptedAds{};
    ads.supported_ = platform.settings.ads.supported;
    app = RecordedApp{};
  }

  PrefStore& store;
  Random random;
  Input input;
  ScriptedAds ads;
  RecordedApp app;
  Platform platform;

 private:
  MemoryStore own_;  // the store when none is given
};

}  // namespace quir
