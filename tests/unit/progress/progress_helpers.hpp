// Name-based access for the progress tests: families are driven by tables of component names,
// so the tests press, read and look at them by those names too.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "world_fixture.hpp"

namespace quir::progress_test {

inline const ComponentInfo& info(WorldFixture& f, std::string_view component) {
  const ComponentInfo* ci = f.world().component(component);
  if (!ci) ADD_FAILURE() << "no component " << component;
  return *ci;
}

inline void press(WorldFixture& f, std::string_view component, std::string_view handler = "OnClick",
                  std::string_view text = {}) {
  const ComponentInfo& ci = info(f, component);
  const HandlerAccess* h = ci.handler(handler);
  ASSERT_NE(h, nullptr) << component << "." << handler;
  h->call(ci.self, text);
}

inline int32_t& counter(WorldFixture& f, std::string_view component, std::string_view member) {
  const FieldAccess* fa = info(f, component).field(member);
  if (!fa || !fa->i) {
    ADD_FAILURE() << "no counter " << component << "." << member;
    static int32_t dummy = 0;
    return dummy;
  }
  return *fa->i;
}

inline const Obj& object(WorldFixture& f, std::string_view component, std::string_view ref) {
  const RefAccess* r = info(f, component).ref(ref);
  if (!r || !r->one) {
    ADD_FAILURE() << "no object " << component << "." << ref;
    static const Obj none;
    return none;
  }
  return *r->one;
}

inline bool shown(WorldFixture& f, std::string_view component, std::string_view ref) {
  return object(f, component, ref).shown();
}

// Whether the last action asked the animation reference to play the name.
inline bool played(WorldFixture& f, std::string_view ref, std::string_view animation) {
  for (const Play& p : f.world().scene().plays())
    if (p.ref && *p.ref == ref && p.animation == animation) return true;
  return false;
}

}  // namespace quir::progress_test
