// The physics step of the settings file: what the game steps with must move time forward.
#include <gtest/gtest.h>

#include "platform/settings.hpp"

namespace quir {
namespace {

TEST(Settings, PhysicsStepIsAPositiveFiniteFloat) {
  struct Case {
    const char* text;
    bool ok;
    float step;
  };
  for (const Case c : {Case{R"({"physicsStep": 0.05})", true, 0.05f},
                       Case{R"({"physicsStep": 0})", false, 0},
                       Case{R"({"physicsStep": -0.02})", false, 0},
                       Case{R"({"physicsStep": "0.02"})", false, 0},
                       Case{R"({"physicsStep": 2e-67})", false, 0},  // 0 as a float
                       Case{R"({"physicsStep": 1e300})", false, 0}}) {  // infinite as a float
    Settings s;
    std::string problem;
    EXPECT_EQ(parseSettings(c.text, s, problem), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(s.physicsStep, c.step) << c.text;
    } else {
      EXPECT_FALSE(problem.empty()) << c.text;
    }
  }
}

}  // namespace
}  // namespace quir
