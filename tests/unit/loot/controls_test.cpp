// Every handler of the chest, pet, forge, equipment and casino components can be pressed: some
// button of the scene names it.
#include <gtest/gtest.h>

#include <set>

#include "world_fixture.hpp"

namespace quir {
namespace {

template <class... Ts>
std::vector<std::string_view> namesOf(TypeList<Ts...>) {
  return {Describe<Ts>::name...};
}

TEST(LootScene, EveryHandlerHasAControl) {
  WorldFixture f;
  std::set<std::string, std::less<>> pressed;
  for (const ObjectDef& d : f.world().scene().source().objects) {
    if (!d.press.empty()) pressed.insert(d.press);
    if (!d.edit.empty()) pressed.insert(d.edit);
  }
  std::vector<std::string_view> names = namesOf(LootComponents{});
  for (const auto& list : {namesOf(EquipmentComponents{}), namesOf(CasinoComponents{})})
    names.insert(names.end(), list.begin(), list.end());
  for (const std::string_view n : names) {
    const ComponentInfo* c = f.world().component(n);
    ASSERT_NE(c, nullptr) << n;
    for (const HandlerAccess& h : c->handlers) {
      const std::string path = std::string(n) + "." + std::string(h.name);
      EXPECT_TRUE(pressed.count(path)) << "nothing presses " << path;
    }
  }
}

}  // namespace
}  // namespace quir
