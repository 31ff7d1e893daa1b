// The hub: one World owns one instance of every component of the game and drives them through
// their entry points: construct -> load -> set-up -> step (every physics step) -> store (every
// pause notification), with button handlers in between, all on one thread.
//
// Per-step order: the components step in the order of AllComponents below (core, shop, heroes,
// skins, loot, progress, bosses, boosts, equipment, casino; within a subsystem, the order of its
// list). No rule depends on it; reproducible runs do.
#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bosses/components.hpp"
#include "boosts/components.hpp"
#include "casino/components.hpp"
#include "core/components.hpp"
#include "core/typelist.hpp"
#include "equipment/components.hpp"
#include "heroes/components.hpp"
#include "loot/components.hpp"
#include "platform/platform.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"
#include "platform/store.hpp"
#include "progress/components.hpp"
#include "shop/components.hpp"
#include "skins/components.hpp"

namespace quir {

using SubsystemLists =
    TypeList<CoreComponents, ShopComponents, HeroesComponents, SkinsComponents, LootComponents,
             ProgressComponents, BossesComponents, BoostsComponents, EquipmentComponents,
             CasinoComponents>;
using AllComponents = ConcatOf<SubsystemLists>::type;

// The name-based view of one component, for the runner, the page and the binding checks.
struct FieldAccess {
  std::string_view name;
  int32_t* i = nullptr;
  float* f = nullptr;
  bool saved = false;
};
struct RefAccess {
  std::string_view name;
  Obj* one = nullptr;
  ObjArray* many = nullptr;
};
struct HandlerAccess {
  std::string_view name;
  bool takesText = false;
  void (*call)(void* self, std::string_view text) = nullptr;
};
struct ComponentInfo {
  std::string_view name;
  void* self = nullptr;
  std::vector<FieldAccess> fields;  // record members first, in stored order
  std::vector<RefAccess> refs;
  std::vector<HandlerAccess> handlers;
  std::string_view recordKey;  // empty: keeps no state across restarts
  std::string_view recordType;

  const FieldAccess* field(std::string_view n) const;
  const RefAccess* ref(std::string_view n) const;
  const HandlerAccess* handler(std::string_view n) const;
};

// A name as scripts and the scene write it: "C.m", or "C.m[i]" for an entry of an array.
struct MemberPath {
  std::string_view component, member;
  int32_t index = -1;  // -1: no index
};
// False when `s` is not of that form, with the reason in `problem` (when given).
bool parseMemberPath(std::string_view s, MemberPath& out, std::string* problem = nullptr);

// A handler found by name, with the component it runs on.
struct HandlerCall {
  const HandlerAccess* access = nullptr;
  void* self = nullptr;
};

class World {
 public:
  // Creates every component, binds the scene, loads every record from the store, runs set-up.
  explicit World(Platform& platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Launches again from the store exactly as a new World on the same platform would, in the
  // same memory (what the fuzzers do between two inputs).
  void reset();

  // A component by its place in the list, through the table of addresses the World fills when it
  // builds them: a .cpp needs the headers of the components it uses, not of all of them.
  template <class T>
  T& get() {
    constexpr size_t i = IndexOf<T, AllComponents>::value;
    static_assert(i < kComponentCount, "not a component of the World");
    return *static_cast<T*>(slots_[i]);
  }

  // Services
  Scene& scene() { return scene_; }
  Random& random() { return platform_.random; }
  int32_t touches() const { return platform_.input.touches; }
  AdService& ads() { return platform_.ads; }
  Application& app() { return platform_.app; }
  PrefStore& store() { return platform_.store; }
  const Settings& settings() const { return platform_.settings; }
  float dt() const { return dt_; }  // the length of the last physics step, in seconds

  // Entry points driven by the host
  void step(float dt);
  void pause();  // a pause notification: every record is stored, then the store commits
  // A button of the scene, pressed as a finger would: false, with nothing run, when there is no
  // such object or the player cannot reach it (see reachable).
  bool press(int32_t object);
  void edit(int32_t object, std::string_view text);   // an input field's end of edit
  // What the player can reach: the object and every panel around it are shown. Many limits of
  // the game exist only because a control is hidden, so this is the one rule every host and the
  // simulator press by.
  bool reachable(int32_t object) const;

  // Name-based access
  const std::vector<ComponentInfo>& components() const { return infos_; }
  const ComponentInfo* component(std::string_view name) const;
  // A member ("C.m"), a scene object ("C.o", "C.o[i]") or a handler ("C.H") by name: none when
  // there is no such thing, with the reason in `problem` (when given) as the runner reports it.
  const FieldAccess* field(std::string_view path, std::string* problem = nullptr) const;
  Obj* object(std::string_view path, std::string* problem = nullptr) const;
  HandlerCall handler(std::string_view path, std::string* problem = nullptr) const;
  // Problems found while binding the scene (unbound references, unknown handlers ...).
  const std::vector<std::string>& bindingProblems() const { return bindingProblems_; }
  // Warnings of the load pass (a record that could not be read), one per key.
  const std::vector<std::string>& loadWarnings() const { return loadWarnings_; }

 private:
  static constexpr size_t kComponentCount = SizeOf<AllComponents>::value;
  struct Parts;  // every component, side by side; complete only in world.cpp
  void start();  // binds the scene, loads every record, runs set-up
  void bindScene();

  Platform& platform_;
  const SceneSource& source_;  // parsed once per process: it is built into the program
  Scene scene_;
  float dt_;
  std::array<void*, kComponentCount> slots_{};  // each component's address, in list order
  std::unique_ptr<Parts> parts_;                // fills slots_ as it builds the components
  std::vector<ComponentInfo> infos_;
  struct BindPlan;
  static BindPlan makePlan(const std::vector<ComponentInfo>& infos, const SceneSource& source);
  const BindPlan* plan_ = nullptr;
  std::vector<std::string> bindingProblems_;
  std::vector<std::string> loadWarnings_;
};

}  // namespace quir
