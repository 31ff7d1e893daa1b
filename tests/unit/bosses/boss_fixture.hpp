// A fresh game with helpers for timed play: steps of a chosen length (exact binary fractions
// make countdowns land where the rules say).
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "core/player.hpp"
#include "world_fixture.hpp"

namespace quir {

class Timed : public WorldFixture {
 public:
  explicit Timed(Settings s = {}) : WorldFixture(std::move(s)) {}

  Player& g() { return player(world()); }

  // Steps of dt seconds for the given game time.
  void play(float seconds, float dt = 0.25f) {
    const int n = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < n; ++i) world().step(dt);
  }
  void stepOnce(float dt = 0.25f) { world().step(dt); }
  // The object's own shown flag, whatever its panels show.
  bool shown(std::string_view object, Caller where = Caller::current()) {
    return world().scene().shown(id(object, where));
  }
};

}  // namespace quir
