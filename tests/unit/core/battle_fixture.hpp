// A fresh game with helpers for the battle: kills, taps, and what the last action played.
#pragma once
#include <string_view>

#include "core/game.hpp"
#include "world_fixture.hpp"

namespace quir {

class Battle : public WorldFixture {
 public:
  Game& g() { return get<Game>(); }

  // Steps with the journal cleared first, so played() sees only these steps.
  void stepFresh(int n = 1) {
    world().scene().clearJournal();
    step(n);
  }
  void tap() {
    world().scene().clearJournal();
    g().OnClick();
  }
  // The enemy on screen dies and the next step pays for it.
  void kill() {
    g().score = 0;
    stepFresh();
  }
  void kills(int n) {
    for (int i = 0; i < n; ++i) kill();
  }
  size_t playCount() { return world().scene().plays().size(); }
};

}  // namespace quir
