// A fresh game on an in-memory store, with forced draws and scripted ads at hand.
#pragma once
#include <memory>

#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {

class WorldFixture : public HeadlessPlatform {
 public:
  explicit WorldFixture(Settings settings = {}) : HeadlessPlatform(1, std::move(settings)) {
    world_ = std::make_unique<World>(platform);
  }
  World& world() { return *world_; }
  template <class T>
  T& get() {
    return world_->get<T>();
  }
  // Ends the application without storing and launches it again from the store.
  void restart() {
    world_.reset();
    launch();
    world_ = std::make_unique<World>(platform);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world_->step(platform.settings.physicsStep);
  }
  void pause() { world_->pause(); }
  void force(std::initializer_list<int64_t> draws) {
    for (const int64_t d : draws) random.force(d);
  }

 private:
  std::unique_ptr<World> world_;
};

}  // namespace quir
