// Every display reference of every component is bound to a scene object, every press and every
// end-of-edit names a real handler, and the scene source itself is well formed.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

namespace quir {

TEST(Scene, EveryReferenceBoundAndEveryPressNamesAHandler) {
  WorldFixture f;
  for (const auto& p : f.world().bindingProblems()) ADD_FAILURE() << p;
}

}  // namespace quir
