// Name-based access for table-driven tests: members, objects and handlers by their game names.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "world_fixture.hpp"

namespace quir {

// Throws with the name in the message, so a mistyped table entry ends the test with a readable
// error and callers can use the reference without a null check.
inline const ComponentInfo& componentNamed(WorldFixture& f, std::string_view comp) {
  const ComponentInfo* c = f.world().component(comp);
  if (!c) throw std::runtime_error("no component " + std::string(comp));
  return *c;
}

// "Comp.member" of a counter.
inline int32_t& counter(WorldFixture& f, std::string_view path) {
  // The path is split at its first dot. Without one, npos + 1 wraps to 0 and the whole path serves
  // as both component and member name.
  const size_t dot = path.find('.');
  const ComponentInfo& c = componentNamed(f, path.substr(0, dot));
  const FieldAccess* fa = c.field(path.substr(dot + 1));
  // A member that exists but is no int32_t counter has a null i and is refused too. The returned
  // reference is the live member, so tests can write through it.
  if (!fa || !fa->i) throw std::runtime_error("no counter " + std::string(path));
  return *fa->i;
}

// "Comp.object" of a display reference.
inline const Obj& object(WorldFixture& f, std::string_view path) {
  const size_t dot = path.find('.');
  const ComponentInfo& c = componentNamed(f, path.substr(0, dot));
  const RefAccess* r = c.ref(path.substr(dot + 1));
  if (!r || !r->one) throw std::runtime_error("no object " + std::string(path));
  return *r->one;
}

inline void press(WorldFixture& f, std::string_view comp, std::string_view handler = "OnClick") {
  const ComponentInfo& c = componentNamed(f, comp);
  const HandlerAccess* h = c.handler(handler);
  if (!h) throw std::runtime_error("no handler " + std::string(comp) + "." + std::string(handler));
  // Calls the handler on the component's own instance with an empty argument.
  h->call(c.self, {});
}

}  // namespace quir
