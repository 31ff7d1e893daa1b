// The scene and the components agree: every display reference of every component is bound to a
// scene object, every press and end-of-edit names a real handler, and every handler has a control
// a player can reach.
#include <gtest/gtest.h>

#include <set>

#include "world_fixture.hpp"

namespace quir {

TEST(Scene, EveryReferenceBoundAndEveryPressNamesAHandler) {
  WorldFixture f;
  for (const auto& p : f.world().bindingProblems()) ADD_FAILURE() << p;
}

TEST(Scene, EveryHandlerHasAControl) {
  WorldFixture f;
  std::set<std::string> reached;
  for (const ObjectDef& d : f.world().scene().source().objects) {
    for (const std::string& p : d.presses) reached.insert(p.substr(0, p.find(':')));
    if (!d.edit.empty()) reached.insert(d.edit);
  }
  for (const ComponentInfo& ci : f.world().components())
    for (const HandlerAccess& h : ci.handlers) {
      const std::string name = at(ci.name, h.name);
      EXPECT_TRUE(reached.count(name)) << name << " has no button or input in the scene";
    }
}

}  // namespace quir
