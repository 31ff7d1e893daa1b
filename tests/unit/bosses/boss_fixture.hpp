// A fresh game with helpers for timed play: steps of a chosen length (exact binary fractions
// make countdowns land where the rules say) and presses of scene objects by name.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "core/game.hpp"
#include "world_fixture.hpp"

namespace quir {

class Timed : public WorldFixture {
 public:
  explicit Timed(Settings s = {}) : WorldFixture(std::move(s)) {}

  Game& g() { return get<Game>(); }

  // Steps of dt seconds for the given game time.
  void play(float seconds, float dt = 0.25f) {
    const int n = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < n; ++i) world().step(dt);
  }
  void stepOnce(float dt = 0.25f) { world().step(dt); }
  void press(std::string_view object) {
    const int32_t id = world().scene().find(object);
    ASSERT_GE(id, 0) << object;
    world().press(id);
  }
  bool shown(std::string_view object) {
    return world().scene().shown(world().scene().find(object));
  }
};

}  // namespace quir
