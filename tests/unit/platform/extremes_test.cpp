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

// Every counter at one value and every timer at the value beside it.
struct Extreme {
  int32_t counters;
  float timers;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
const Extreme kExtremes[] = {{-1, std::numeric_limits<float>::quiet_NaN()},
                             {7, std::numeric_limits<float>::infinity()},
                             {1000, -std::numeric_limits<float>::infinity()},
                             {kMax, 3.0e38f},
                             {kMin, -5.0f},
                             {kMax - 1, 1e-30f}};

class EveryCounterAt : public ::testing::TestWithParam<Extreme> {};

TEST_P(EveryCounterAt, EveryCounterAtAnExtremeStepsAndPressesSafely) {
  const Extreme& x = GetParam();
  WorldFixture f;
  for (const ComponentInfo& ci : f.world().components())
    for (const FieldAccess& fa : ci.fields) {
      if (fa.i) *fa.i = x.counters;
      if (fa.f) *fa.f = x.timers;
    }
  playAround(f);
  // The same values arriving through the store, as an old or tampered save would bring them.
  f.restart();
  playAround(f);
}

INSTANTIATE_TEST_SUITE_P(Extremes, EveryCounterAt, ::testing::ValuesIn(kExtremes),
                         [](const auto& row) {
                           return "counters" + numberName(row.param.counters);
                         });

}  // namespace
}  // namespace quir
