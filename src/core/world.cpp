/*
 * Builds the game's components, ties them to the built-in scene by name and drives them.
 * Construction creates and describes the parts, then start() binds, loads and sets up; reset()
 * rebuilds the components in place and runs start() again. Names are resolved once into a BindPlan
 * of indexes, which every World in the process shares and applies to its own component tables.
 * After that the host calls step, pause, press and edit, where a press or an edit runs the
 * handlers the plan lists for that object.
 */
#include "core/world.hpp"

#include <charconv>
#include <memory>
#include <unordered_map>

#include "core/world_part.hpp"
#include "platform/json_record.hpp"

namespace quir {

struct World::Parts {
  struct Block {
    const WorldPart& part;
    void* self = nullptr;
  };
  // A Block holds a reference and so cannot be default-constructed; the pack expansion gives each
  // one its part at once, in list order, and the constructor fills in `self` afterwards.
  template <class... Lists>
  static std::array<Block, sizeof...(Lists)> blocksOf(TypeList<Lists...>) {
    return {{{partOf<Lists>()}...}};
  }
  // The subsystems' parts, in their per-step order.
  std::array<Block, SizeOf<SubsystemLists>::value> blocks = blocksOf(SubsystemLists{});
  Parts(World& w, void** slots) {
    for (Block& b : blocks) {
      b.self = b.part.create(w, slots);
      // Each part gets its own stretch of the slot table. With counts of 3 and 2, the second part
      // starts at slot 3 and a third at slot 5, which is the numbering World::get computes from
      // the concatenated list.
      slots += b.part.count;
    }
  }
  // Last built, first destroyed, so a part goes before the parts created ahead of it.
  ~Parts() {
    for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) b->part.destroy(b->self);
  }
  // Each `self` is owned here, and a copy would destroy the same parts twice.
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;
};

namespace {

const SceneSource& builtInScene() {
  static const SceneSource source = loadSceneSource();
  return source;
}

// Nothing found (a null pointer, false): `problem` (when given) says why.
template <class T = std::nullptr_t>
T none(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
  return T{};
}

// The component a path names, with the path's parts in `p`.
const ComponentInfo* ownerOf(const World& w, std::string_view path, MemberPath& p,
                             std::string* problem) {
  if (!parseMemberPath(path, p, problem)) return nullptr;
  const ComponentInfo* ci = w.component(p.component);
  if (!ci) return none(problem, "unknown component " + std::string(p.component));
  return ci;
}

}  // namespace

// Splits at the first dot and takes an optional index from the brackets: "C.m[12]" gives component
// "C", member "m", index 12. `out` is written only on success. Its names are views into `s`, so
// they must not outlive that text.
bool parseMemberPath(std::string_view s, MemberPath& out, std::string* problem) {
  const size_t dot = s.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == s.size())
    return none<bool>(problem, "expected Component.member, got \"" + std::string(s) + "\"");
  MemberPath p;
  p.component = s.substr(0, dot);
  std::string_view m = s.substr(dot + 1);
  if (const size_t br = m.find('['); br != std::string_view::npos) {
    // With the closing bracket confirmed, at least two characters stand from '[' on, so the length
    // computed below cannot wrap around.
    if (m.back() != ']')
      return none<bool>(problem, "malformed index in \"" + std::string(s) + "\"");
    const std::string_view num = m.substr(br + 1, m.size() - br - 2);
    int64_t i = 0;
    const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), i);
    if (num.empty() || ec != std::errc() || end != num.data() + num.size())
      return none<bool>(problem, "malformed number \"" + std::string(num) + "\"");
    // A negative index must not get through, because -1 means "no index" to the callers.
    // 3000000000 still fits the 64-bit parse and is refused here; a number too big even for that
    // fails as malformed above.
    if (i < 0 || i > INT32_MAX)
      return none<bool>(problem, "malformed index in \"" + std::string(s) + "\"");
    p.index = static_cast<int32_t>(i);
    m = m.substr(0, br);
  }
  p.member = m;
  out = p;
  return true;
}

const FieldAccess* ComponentInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}
const RefAccess* ComponentInfo::ref(std::string_view n) const {
  for (const auto& r : refs)
    if (r.name == n) return &r;
  return nullptr;
}
const HandlerAccess* ComponentInfo::handler(std::string_view n) const {
  for (const auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

// The slot table is declared ahead of parts_ in the class, so it is zeroed before the parts fill
// it; the other way round, the zeroing would wipe the addresses. The component tables come last,
// since describing needs built parts and start() needs the tables.
World::World(Platform& platform)
    : platform_(platform),
      source_(builtInScene()),
      scene_(source_),
      dt_(platform.settings.physicsStep),
      parts_(std::make_unique<Parts>(*this, slots_.data())) {
  infos_.reserve(kComponentCount);
  for (const auto& b : parts_->blocks) b.part.describe(b.self, infos_);
  start();
}

// Defined here because destroying the unique_ptr needs the complete Parts type.
World::~World() = default;

void World::reset() {
  // Each component is built again in its own place, so the name-based tables still point at it.
  for (const auto& b : parts_->blocks) b.part.rebuild(b.self, *this);
  scene_.reset();
  dt_ = platform_.settings.physicsStep;
  // The load pass is handed this list to add to, so the last launch's warnings have to go first.
  // The binding problems need no clearing, as bindScene assigns them whole.
  loadWarnings_.clear();
  start();
}

// Three full passes, in this order. Set-up may touch scene objects, so the references are bound
// first, and it may read other components, so every record is loaded before the first set-up runs.
void World::start() {
  bindScene();
  RecordReader reader;
  for (const auto& b : parts_->blocks) b.part.load(b.self, platform_.store, reader, loadWarnings_);
  for (const auto& b : parts_->blocks) b.part.setup(b.self);
}

const ComponentInfo* World::component(std::string_view name) const {
  for (const auto& i : infos_)
    if (i.name == name) return &i;
  return nullptr;
}

const FieldAccess* World::field(std::string_view path, std::string* problem) const {
  MemberPath p;
  const ComponentInfo* ci = ownerOf(*this, path, p, problem);
  if (!ci) return nullptr;
  // A field is never an array entry, so a path with an index is reported as an unknown member.
  const FieldAccess* f = p.index < 0 ? ci->field(p.member) : nullptr;
  if (!f) return none(problem, "unknown member " + std::string(path));
  return f;
}

Obj* World::object(std::string_view path, std::string* problem) const {
  MemberPath p;
  const ComponentInfo* ci = ownerOf(*this, path, p, problem);
  if (!ci) return nullptr;
  const RefAccess* r = ci->ref(p.member);
  if (!r) return none(problem, "unknown object " + std::string(path));
  if (r->one) {
    if (p.index >= 0) return none(problem, std::string(path) + " is not an array");
    return r->one;
  }
  // An array needs an index inside its size: with 3 entries, "C.o[2]" is found, while "C.o[3]" and
  // plain "C.o" (index -1) both report no entry.
  if (p.index < 0 || static_cast<size_t>(p.index) >= r->many->size())
    return none(problem, "no entry " + std::string(path));
  return &(*r->many)[static_cast<size_t>(p.index)];
}

HandlerCall World::handler(std::string_view path, std::string* problem) const {
  MemberPath p;
  const ComponentInfo* ci = ownerOf(*this, path, p, problem);
  if (!ci) return {};
  const HandlerAccess* h = p.index < 0 ? ci->handler(p.member) : nullptr;
  if (!h) return none<HandlerCall>(problem, "unknown handler " + std::string(path));
  return {h, ci->self};
}

// How the built-in scene binds to the components: resolved by name once per process (the
// scene and the component tables are both fixed in the program), then applied to every World
// by index.
struct World::BindPlan {
  struct Bind {
    uint32_t component, ref;
    int32_t index;  // -1: a single reference
    int32_t object;
    const std::string* name;  // "Component.member[i]"
  };
  struct Call {
    uint32_t component, handler;
    std::string arg;
  };
  std::vector<Bind> binds;  // in scene order
  std::vector<std::vector<size_t>> arraySizes;  // by component and reference
  std::vector<Call> presses;                    // by object, in pressing order
  std::vector<uint32_t> pressStart;             // object i's presses: [start[i], start[i+1])
  std::vector<int64_t> edits;                   // by object: an index into editCalls, or -1
  std::vector<int32_t> parents;                 // by object: its panel's id, -1 for the screen
  std::vector<Call> editCalls;
  std::vector<std::string> problems;
  // A deque, because each Bind points at its name here and push_back leaves existing elements
  // where they are; a vector would move them as it grows.
  std::deque<std::string> names;
};

// Turns the scene's names into indexes. A name that does not resolve is recorded as a problem and
// skipped, so one bad entry does not stop the rest from binding.
World::BindPlan World::makePlan(const std::vector<ComponentInfo>& infos, const SceneSource& source) {
  BindPlan plan;
  for (const auto& p : source.problems) plan.problems.push_back("scene: " + p);
  const auto& objects = source.objects;
  std::unordered_map<std::string_view, uint32_t> byName;
  for (uint32_t i = 0; i < infos.size(); ++i) byName.emplace(infos[i].name, i);
  plan.arraySizes.resize(infos.size());
  std::vector<std::vector<std::vector<bool>>> filled(infos.size());
  std::vector<std::vector<bool>> singleFilled(infos.size());
  for (uint32_t i = 0; i < infos.size(); ++i) {
    plan.arraySizes[i].assign(infos[i].refs.size(), 0);
    filled[i].resize(infos[i].refs.size());
    singleFilled[i].assign(infos[i].refs.size(), false);
  }
  auto refIndex = [](const ComponentInfo& ci, std::string_view n) -> int64_t {
    for (size_t r = 0; r < ci.refs.size(); ++r)
      if (ci.refs[r].name == n) return static_cast<int64_t>(r);
    return -1;
  };
  // The scene's own names; an index past any array the scene could hold names nothing.
  auto parse = [](std::string_view s, MemberPath& p) {
    // The cap also bounds the marks grown below for each array, and keeps index + 1 from
    // overflowing.
    return parseMemberPath(s, p) && p.index <= 100000;
  };
  auto resolveHandler = [&](const std::string& what, bool wantText, const std::string& obj,
                            BindPlan::Call& out) {
    MemberPath p;
    const auto found = parse(what, p) ? byName.find(p.component) : byName.end();
    const ComponentInfo* ci = found == byName.end() ? nullptr : &infos[found->second];
    const HandlerAccess* h = ci ? ci->handler(p.member) : nullptr;
    if (!h || p.index >= 0) {
      plan.problems.push_back(obj + ": no handler " + what);
      return false;
    }
    if (h->takesText != wantText) {
      plan.problems.push_back(obj + ": handler " + what +
                              (wantText ? " takes no text" : " needs a text"));
      return false;
    }
    out.component = found->second;
    // field, ref and handler return pointers into their vectors, so the distance from the first
    // element is the index, which holds for every World's tables.
    out.handler = static_cast<uint32_t>(h - ci->handlers.data());
    return true;
  };

  plan.pressStart.reserve(objects.size() + 1);
  plan.edits.assign(objects.size(), -1);
  std::unordered_map<std::string_view, int32_t> ids;
  // All names are collected before any parent is looked up, so an object may name a panel that
  // comes later in the scene. A parent name that matches no object leaves -1.
  for (size_t id = 0; id < objects.size(); ++id)
    ids.emplace(objects[id].name, static_cast<int32_t>(id));
  plan.parents.assign(objects.size(), -1);
  for (size_t id = 0; id < objects.size(); ++id)
    if (const auto p = ids.find(objects[id].parent); p != ids.end()) plan.parents[id] = p->second;
  for (size_t id = 0; id < objects.size(); ++id) {
    const ObjectDef& d = objects[id];
    for (const std::string& b : d.binds) {
      MemberPath p;
      const auto found = parse(b, p) ? byName.find(p.component) : byName.end();
      const uint32_t c = found == byName.end() ? 0 : found->second;
      const int64_t r = found == byName.end() ? -1 : refIndex(infos[c], p.member);
      if (r < 0) {
        plan.problems.push_back(d.name + ": binds to unknown reference " + b);
        continue;
      }
      const RefAccess& ref = infos[c].refs[static_cast<size_t>(r)];
      plan.names.push_back(b);
      const BindPlan::Bind bind{c, static_cast<uint32_t>(r), p.index, static_cast<int32_t>(id),
                                &plan.names.back()};
      if (ref.one && p.index < 0) {
        // A second binding is reported but still kept; binds are applied in scene order, so the
        // later object wins.
        if (singleFilled[c][r]) plan.problems.push_back(d.name + ": " + b + " is bound twice");
        singleFilled[c][r] = true;
        plan.binds.push_back(bind);
      } else if (ref.many && p.index >= 0) {
        auto& f = filled[c][r];
        // Entries may arrive in any order. Bindings to [0] and [2] grow the marks to 3, so the
        // array size becomes 3 and entry 1, still false, is reported as unbound at the end.
        if (f.size() <= static_cast<size_t>(p.index)) f.resize(p.index + 1, false);
        if (f[p.index]) plan.problems.push_back(d.name + ": " + b + " is bound twice");
        f[p.index] = true;
        plan.arraySizes[c][r] = std::max(plan.arraySizes[c][r], f.size());
        plan.binds.push_back(bind);
      } else {
        plan.problems.push_back(d.name + ": " + b +
                                (ref.one ? " is a single object" : " needs an index"));
      }
    }
    plan.pressStart.push_back(static_cast<uint32_t>(plan.presses.size()));
    for (const std::string& p : d.presses) {
      // "C.H:5" calls handler C.H with the text "5". The colon alone decides that a text is given,
      // so "C.H:" passes an empty one.
      const size_t colon = p.find(':');
      BindPlan::Call call{};
      if (!resolveHandler(p.substr(0, colon), colon != std::string::npos, d.name, call)) continue;
      if (colon != std::string::npos) call.arg = p.substr(colon + 1);
      plan.presses.push_back(std::move(call));
    }
    if (!d.edit.empty()) {
      BindPlan::Call call{};
      if (resolveHandler(d.edit, true, d.name, call)) {
        plan.edits[id] = static_cast<int64_t>(plan.editCalls.size());
        plan.editCalls.push_back(std::move(call));
      }
    }
  }
  // The closing offset lets the last object's range be read like the others. Objects with 2, 0 and
  // 1 resolved presses give 0, 2, 2, 3.
  plan.pressStart.push_back(static_cast<uint32_t>(plan.presses.size()));
  for (uint32_t c = 0; c < infos.size(); ++c)
    for (size_t r = 0; r < infos[c].refs.size(); ++r) {
      const RefAccess& ref = infos[c].refs[r];
      const std::string path = std::string(infos[c].name) + "." + std::string(ref.name);
      if (ref.one && !singleFilled[c][r]) plan.problems.push_back("unbound reference " + path);
      if (ref.many) {
        const auto& f = filled[c][r];
        if (f.empty()) plan.problems.push_back("unbound array " + path);
        for (size_t i = 0; i < f.size(); ++i)
          if (!f[i]) plan.problems.push_back("unbound entry " + path + "[" + std::to_string(i) + "]");
      }
    }
  return plan;
}

void World::bindScene() {
  // Built from the first World's tables and reused by later ones, so its indexes rely on every
  // World describing its components in the same order.
  static const BindPlan plan = makePlan(infos_, source_);
  plan_ = &plan;
  bindingProblems_ = plan.problems;
  // Arrays are only ever grown here, and before any handle is written, so each indexed store below
  // lands inside its array.
  for (uint32_t c = 0; c < infos_.size(); ++c)
    for (size_t r = 0; r < infos_[c].refs.size(); ++r)
      if (ObjArray* many = infos_[c].refs[r].many; many && many->size() < plan.arraySizes[c][r])
        many->resize(plan.arraySizes[c][r]);
  for (const BindPlan::Bind& b : plan.binds) {
    const RefAccess& r = infos_[b.component].refs[b.ref];
    const Obj h = scene_.handle(b.object, b.name);
    if (b.index < 0)
      *r.one = h;
    else
      (*r.many)[b.index] = h;
  }
}

void World::step(float dt) {
  // Set before the parts step, so dt() already gives this step's length to them.
  dt_ = dt;
  for (const auto& b : parts_->blocks) b.part.step(b.self);
}

void World::pause() {
  RecordWriter w;
  for (const auto& b : parts_->blocks) b.part.store(b.self, platform_.store, w);
  // One commit after all parts have stored, so the records of a pause go out together.
  platform_.store.commit();
}

bool World::reachable(int32_t object) const {
  const std::vector<int32_t>& parents = plan_->parents;
  if (object < 0 || static_cast<size_t>(object) >= parents.size()) return false;
  // A walk longer than the scene has objects is a loop of parents: none of it can be reached.
  size_t hops = 0;
  for (int32_t at = object; at >= 0; at = parents[at])
    if (!scene_.shown(at) || ++hops > parents.size()) return false;
  return true;
}

bool World::press(int32_t object) {
  // This also serves as the bounds check for pressStart. It is made once, before the first
  // handler, so a handler that hides its own panel does not stop the ones after it.
  if (!reachable(object)) return false;
  for (uint32_t i = plan_->pressStart[object]; i < plan_->pressStart[object + 1]; ++i) {
    const BindPlan::Call& c = plan_->presses[i];
    const ComponentInfo& ci = infos_[c.component];
    ci.handlers[c.handler].call(ci.self, c.arg);
  }
  return true;
}

void World::edit(int32_t object, std::string_view text) {
  if (object < 0 || static_cast<size_t>(object) >= plan_->edits.size()) return;
  // The object shows the new text before the handler runs, and keeps it when no handler is
  // attached.
  scene_.setText(object, text);
  if (const int64_t e = plan_->edits[object]; e >= 0) {
    const BindPlan::Call& c = plan_->editCalls[static_cast<size_t>(e)];
    const ComponentInfo& ci = infos_[c.component];
    ci.handlers[c.handler].call(ci.self, text);
  }
}

}  // namespace quir
