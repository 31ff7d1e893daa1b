// A fresh game on an in-memory store, with forced draws and scripted ads at hand, and the one
// set of helpers that reach counters, display references and handlers by their game names.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {

// Where a helper was called from, so a mistyped name fails on the test's own line.
#if defined(__cpp_lib_source_location)
using Caller = std::source_location;
#else
// Clang before 15 has no std::source_location with this library; its builtins give the same.
struct Caller {
  static constexpr Caller current(const char* file = __builtin_FILE(),
                                  unsigned line = __builtin_LINE()) {
    return Caller{file, line};
  }
  constexpr const char* file_name() const { return file_; }
  constexpr unsigned line() const { return line_; }
  const char* file_ = "";
  unsigned line_ = 0;
};
#endif

// A name that does not resolve: a failure on the caller's line, and the test ends there (what
// follows would read a counter or an object that is not there).
[[noreturn]] inline void unknownName(const std::string& what, const Caller& where) {
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << what;
  throw std::runtime_error(what);
}

class WorldFixture : public HeadlessPlatform {
 public:
  explicit WorldFixture(Settings settings = {}) : HeadlessPlatform(1, std::move(settings)) {
    world_ = std::make_unique<World>(platform);
  }
  World& world() { return *world_; }
  template <class T>
  T& get() {
    return world_->get<T>();
  }
  // Ends the application without storing and launches it again from the store.
  void restart() {
    world_.reset();
    launch();
    world_ = std::make_unique<World>(platform);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world_->step(platform.settings.physicsStep);
  }
  void pause() { world_->pause(); }
  void force(std::initializer_list<int64_t> draws) {
    for (const int64_t d : draws) random.force(d);
  }
  // Whether the last action asked the animation reference to play the name.
  bool played(std::string_view ref, std::string_view animation) {
    for (const Play& p : world_->scene().plays())
      if (p.ref && *p.ref == ref && p.animation == animation) return true;
    return false;
  }
  // Scene objects by their own names ("heroes_nerith_levelup").
  int32_t id(std::string_view object, Caller where = Caller::current()) {
    const int32_t found = world_->scene().find(object);
    if (found < 0) unknownName("no scene object " + std::string(object), where);
    return found;
  }
  // Presses the scene object of that name as a player's finger would, through the World's own
  // rule: false when it is out of reach. The journal is cleared first, so played() sees only
  // this press.
  bool press(std::string_view object, Caller where = Caller::current()) {
    const int32_t found = id(object, where);
    world_->scene().clearJournal();
    return world_->press(found);
  }

 private:
  std::unique_ptr<World> world_;
};

// A table row's name as a named case's name (letters, digits and '_' only), for the name
// generator of INSTANTIATE_TEST_SUITE_P: a failing row then names itself.
inline std::string caseName(std::string_view row) {
  std::string name(row);
  for (char& c : name)
    if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) c = '_';
  return name;
}
// A number in a named case's name: "7", "minus4".
inline std::string numberName(int64_t v) {
  return v < 0 ? "minus" + std::to_string(0 - static_cast<uint64_t>(v)) : std::to_string(v);
}

// Names as the scene, the records and the runner write them: "buy15.levelitem15", "Game.units[3]".
// A name that does not resolve fails on the caller's line and ends the test.
inline std::string at(std::string_view component, std::string_view member) {
  return std::string(component) + "." + std::string(member);
}

// The World's own lookup by name, as the runner and the page use it.
inline int32_t& counter(WorldFixture& f, std::string_view name, Caller where = Caller::current()) {
  std::string problem;
  const FieldAccess* fa = f.world().field(name, &problem);
  if (!fa || !fa->i) unknownName("no counter " + std::string(name) + ": " + problem, where);
  return *fa->i;
}

inline const Obj& object(WorldFixture& f, std::string_view name,
                         Caller where = Caller::current()) {
  std::string problem;
  const Obj* o = f.world().object(name, &problem);
  if (!o) unknownName("no object " + std::string(name) + ": " + problem, where);
  return *o;
}
inline bool shown(WorldFixture& f, std::string_view name, Caller where = Caller::current()) {
  return object(f, name, where).shown();
}
inline std::string text(WorldFixture& f, std::string_view name, Caller where = Caller::current()) {
  return object(f, name, where).text();
}

// Runs a handler directly, as the runner's `call` does ("buy1.OnClick"), wherever its controls are.
inline void call(WorldFixture& f, std::string_view name, std::string_view text = {},
                 Caller where = Caller::current()) {
  std::string problem;
  const HandlerCall h = f.world().handler(name, &problem);
  if (!h.access) unknownName("no handler " + std::string(name) + ": " + problem, where);
  h.access->call(h.self, text);
}

inline int32_t objectId(WorldFixture& f, std::string_view object,
                        Caller where = Caller::current()) {
  return f.id(object, where);
}
// What the player sees: the object and every panel it sits in are shown (the World's own rule).
inline bool visible(WorldFixture& f, std::string_view object, Caller where = Caller::current()) {
  return f.world().reachable(f.id(object, where));
}
// Shows the object and every panel around it, as the screen that holds it does when it opens
// (the boss's loot after a win, the settings' language panel).
inline void reveal(WorldFixture& f, std::string_view object, Caller where = Caller::current()) {
  Scene& s = f.world().scene();
  for (int32_t id = f.id(object, where); id >= 0;) {
    s.setShown(id, true);
    const std::string& parent = s.source().objects[static_cast<size_t>(id)].parent;
    id = parent.empty() ? -1 : f.id(parent, where);
  }
}

}  // namespace quir
