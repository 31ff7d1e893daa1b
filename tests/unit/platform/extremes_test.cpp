// Any stored value must be survivable: with every counter of every component at an extreme
// (negative, a flag of 7, far past any index, the 32-bit limits) and every timer not finite or
// huge, the game steps on and every handler can be pressed, without a crash, a hang or undefined
// behaviour (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "world_fixture.hpp"

namespace quir {
namespace {

void playAround(WorldFixture& f) {
  f.step(60);
  for (const ComponentInfo& ci : f.world().components())
    for (const HandlerAccess& h : ci.handlers) {
      h.call(ci.self, h.takesText ? std::string_view("x") : std::string_view());
      f.world().step(0.02f);
    }
  f.step(60);
  f.pause();
}

TEST(Extremes, EveryCounterAtAnExtremeStepsAndPressesSafely) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const int32_t values[] = {-1, 7, 1000, kMax, kMin, kMax - 1};
  const float timers[] = {std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 3.0e38f, -5.0f, 1e-30f};
  for (size_t k = 0; k < std::size(values); ++k) {
    SCOPED_TRACE("counters " + std::to_string(values[k]));
    WorldFixture f;
    for (const ComponentInfo& ci : f.world().components())
      for (const FieldAccess& fa : ci.fields) {
        if (fa.i) *fa.i = values[k];
        if (fa.f) *fa.f = timers[k];
      }
    playAround(f);
    // The same values arriving through the store, as an old or tampered save would bring them.
    f.restart();
    playAround(f);
  }
}

}  // namespace
}  // namespace quir
