// A fresh game on an in-memory store, with forced draws and scripted ads at hand.
#pragma once
#include <memory>

#include "core/world.hpp"

namespace quir {

class WorldFixture {
 public:
  explicit WorldFixture(Settings settings = {}) : settings_(std::move(settings)) { launch(); }
  World& world() { return *world_; }
  template <class T>
  T& get() {
    return world_->get<T>();
  }
  // Ends the application without storing and launches it again from the store.
  void restart() { launch(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world_->step(settings_.physicsStep);
  }
  void pause() { world_->pause(); }
  void force(std::initializer_list<int64_t> draws) {
    for (const int64_t d : draws) random.force(d);
  }

  MemoryStore store;
  Random random{1};
  Input input;
  ScriptedAds ads;
  RecordedApp app;

 private:
  void launch() {
    world_.reset();
    ads.launch();
    platform_ = std::make_unique<Platform>(Platform{store, random, input, ads, app, settings_});
    world_ = std::make_unique<World>(*platform_);
  }
  Settings settings_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<World> world_;
};

}  // namespace quir
