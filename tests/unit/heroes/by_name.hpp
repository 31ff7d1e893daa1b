// Reaching members, display references and scene objects by their game names, so the tests
// check the names the scene, the records and the runner see rather than the C++ members.
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "world_fixture.hpp"

namespace quir::test {

inline int32_t& member(WorldFixture& f, std::string_view component, std::string_view name) {
  const ComponentInfo* ci = f.world().component(component);
  if (!ci) throw std::runtime_error("no component " + std::string(component));
  const FieldAccess* fa = ci->field(name);
  if (!fa || !fa->i) throw std::runtime_error("no counter " + std::string(component) + "." +
                                               std::string(name));
  return *fa->i;
}

inline const Obj& ref(WorldFixture& f, std::string_view component, std::string_view name) {
  const ComponentInfo* ci = f.world().component(component);
  const RefAccess* r = ci ? ci->ref(name) : nullptr;
  if (!r || !r->one) throw std::runtime_error("no reference " + std::string(component) + "." +
                                              std::string(name));
  return *r->one;
}

inline bool shown(WorldFixture& f, std::string_view component, std::string_view name) {
  return ref(f, component, name).shown();
}

inline std::string text(WorldFixture& f, std::string_view component, std::string_view name) {
  return ref(f, component, name).text();
}

inline void press(WorldFixture& f, std::string_view component, std::string_view handler) {
  const ComponentInfo* ci = f.world().component(component);
  const HandlerAccess* h = ci ? ci->handler(handler) : nullptr;
  if (!h) throw std::runtime_error("no handler " + std::string(component) + "." +
                                   std::string(handler));
  h->call(ci->self, {});
}

// What the player sees: the object and every panel it sits in are shown.
inline bool visible(WorldFixture& f, std::string_view object) {
  const Scene& s = f.world().scene();
  for (int32_t id = s.find(object); id >= 0;) {
    if (!s.shown(id)) return false;
    id = s.find(s.source().objects[static_cast<size_t>(id)].parent);
  }
  return s.find(object) >= 0;
}

inline int32_t objectId(WorldFixture& f, std::string_view object) {
  const int32_t id = f.world().scene().find(object);
  if (id < 0) throw std::runtime_error("no scene object " + std::string(object));
  return id;
}

}  // namespace quir::test
