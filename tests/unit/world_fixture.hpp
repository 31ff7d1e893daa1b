// A fresh game on an in-memory store, with forced draws and scripted ads at hand, and the one
// set of helpers that reach counters, display references and handlers by their game names.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {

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

 private:
  std::unique_ptr<World> world_;
};

// Names as the scene, the records and the runner write them: "buy15.levelitem15", "Game.units[3]".
// A name that does not resolve throws, which fails the test that asked for it.
inline std::string at(std::string_view component, std::string_view member) {
  return std::string(component) + "." + std::string(member);
}

// The World's own lookup by name, as the runner and the page use it.
inline int32_t& counter(WorldFixture& f, std::string_view name) {
  std::string problem;
  const FieldAccess* fa = f.world().field(name, &problem);
  if (!fa || !fa->i) throw std::runtime_error("no counter " + std::string(name) + ": " + problem);
  return *fa->i;
}

inline const Obj& object(WorldFixture& f, std::string_view name) {
  std::string problem;
  const Obj* o = f.world().object(name, &problem);
  if (!o) throw std::runtime_error("no object " + std::string(name) + ": " + problem);
  return *o;
}
inline bool shown(WorldFixture& f, std::string_view name) { return object(f, name).shown(); }
inline std::string text(WorldFixture& f, std::string_view name) { return object(f, name).text(); }

// Runs a handler as the runner's `call` does ("buy1.OnClick").
inline void press(WorldFixture& f, std::string_view name, std::string_view text = {}) {
  std::string problem;
  const HandlerCall h = f.world().handler(name, &problem);
  if (!h.access) throw std::runtime_error("no handler " + std::string(name) + ": " + problem);
  h.access->call(h.self, text);
}

// Scene objects by their own names ("heroes_nerith_levelup").
inline int32_t objectId(WorldFixture& f, std::string_view object) {
  const int32_t id = f.world().scene().find(object);
  if (id < 0) throw std::runtime_error("no scene object " + std::string(object));
  return id;
}
// What the player sees: the object and every panel it sits in are shown (the World's own rule).
inline bool visible(WorldFixture& f, std::string_view object) {
  return f.world().reachable(objectId(f, object));
}
// Shows the object and every panel around it, as the screen that holds it does when it opens
// (the boss's loot after a win, the settings' language panel).
inline void reveal(WorldFixture& f, std::string_view object) {
  Scene& s = f.world().scene();
  for (int32_t id = objectId(f, object); id >= 0;) {
    s.setShown(id, true);
    const std::string& parent = s.source().objects[static_cast<size_t>(id)].parent;
    id = parent.empty() ? -1 : objectId(f, parent);
  }
}

}  // namespace quir
