// Reaching a counter, a display reference or a handler by its game name ("buy15.levelitem15"),
// so one table of cases can run over a whole family of components.
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "world_fixture.hpp"

namespace quir::shoptest {

inline const ComponentInfo& componentOf(World& w, std::string_view path) {
  const std::string_view comp = path.substr(0, path.find('.'));
  const ComponentInfo* ci = w.component(comp);
  if (!ci) throw std::runtime_error("no component " + std::string(comp));
  return *ci;
}
inline std::string_view memberOf(std::string_view path) {
  return path.substr(path.find('.') + 1);
}

inline int32_t& counter(World& w, std::string_view path) {
  const FieldAccess* f = componentOf(w, path).field(memberOf(path));
  if (!f || !f->i) throw std::runtime_error("no counter " + std::string(path));
  return *f->i;
}

inline const Obj& object(World& w, std::string_view path) {
  const RefAccess* r = componentOf(w, path).ref(memberOf(path));
  if (!r || !r->one) throw std::runtime_error("no object " + std::string(path));
  return *r->one;
}

inline void press(World& w, std::string_view path) {
  const ComponentInfo& ci = componentOf(w, path);
  const HandlerAccess* h = ci.handler(memberOf(path));
  if (!h) throw std::runtime_error("no handler " + std::string(path));
  h->call(ci.self, {});
}

}  // namespace quir::shoptest
