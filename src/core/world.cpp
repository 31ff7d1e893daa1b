#include "core/world.hpp"

#include <charconv>
#include <memory>
#include <unordered_map>

#include "boosts/abilities.hpp"
#include "boosts/ad_offers.hpp"
#include "boosts/adthree.hpp"
#include "boosts/damage_potion.hpp"
#include "boosts/double_gold.hpp"
#include "boosts/expeditions.hpp"
#include "boosts/expeditions_gift.hpp"
#include "boosts/promo.hpp"
#include "bosses/arena.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/clickbosses.hpp"
#include "bosses/dragon.hpp"
#include "bosses/fight_timers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"
#include "casino/casino.hpp"
#include "core/afkgalka.hpp"
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/shell/letters.hpp"
#include "core/shell/playername.hpp"
#include "core/shell/shell.hpp"
#include "core/shell/tabs.hpp"
#include "core/shell/tutorial.hpp"
#include "equipment/hats.hpp"
#include "equipment/pods.hpp"
#include "heroes/hero_actions.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/prayers.hpp"
#include "loot/chests.hpp"
#include "loot/eggs.hpp"
#include "loot/forge.hpp"
#include "loot/pets.hpp"
#include "platform/json_record.hpp"
#include "progress/achievements.hpp"
#include "progress/level_rewards.hpp"
#include "progress/quest1.hpp"
#include "progress/story_claims.hpp"
#include "shop/abilities.hpp"
#include "shop/exchanges.hpp"
#include "shop/secrethats.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "skins/background_selectors.hpp"
#include "skins/skin_purchases.hpp"
#include "skins/skin_selectors.hpp"

namespace quir {

namespace {



const SceneSource& builtInScene() {
  static const SceneSource source = loadSceneSource();
  return source;
}

template <class C, size_t I>
void callHandler(void* self, std::string_view text) {
  constexpr const Handler<C>& h = Describe<C>::handlers[I];
  if constexpr (h.takesText)
    (static_cast<C*>(self)->*(h.withText))(text);
  else
    (static_cast<C*>(self)->*(h.plain))();
}

// Loads one component's record (step A of the persistence scheme). Absent members read as 0.
template <class C>
void loadRecord(C& c, PrefStore& store, RecordReader& r, std::vector<std::string>& warnings) {
  constexpr auto& rec = Describe<C>::record;
  const auto text = store.get(rec.key);
  if (!text) return;  // never stored: the constructor's values stand
  if (!r.parse(*text)) {
    warnings.push_back("warning: the record \"" + std::string(rec.key) +
                       "\" is not a JSON object; its component keeps its initial values");
    return;
  }
  for (const auto& m : rec.members) {
    if (m.i) c.*(m.i) = r.integer(m.name).value_or(0);
    if (m.f) c.*(m.f) = r.real(m.name).value_or(0.0f);
  }
}

template <class C>
void storeRecord(const C& c, PrefStore& store, RecordWriter& w) {
  constexpr auto& rec = Describe<C>::record;
  w.begin();
  for (const auto& m : rec.members) {
    if (m.i) w.integer(m.name, c.*(m.i));
    if (m.f) w.real(m.name, c.*(m.f));
  }
  store.set(rec.key, w.finish());
}

// Splits "Comp.member" or "Comp.member[3]".
struct Path {
  std::string_view component, member;
  int index = -1;
  bool ok = false;
};
Path splitPath(std::string_view s) {
  Path p;
  const size_t dot = s.find('.');
  if (dot == std::string_view::npos || dot == 0) return p;
  p.component = s.substr(0, dot);
  std::string_view rest = s.substr(dot + 1);
  if (const size_t br = rest.find('['); br != std::string_view::npos) {
    if (rest.back() != ']') return p;
    const std::string_view num = rest.substr(br + 1, rest.size() - br - 2);
    int v = 0;
    const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    if (ec != std::errc() || ptr != num.data() + num.size() || v < 0 || v > 100000) return p;
    p.index = v;
    rest = rest.substr(0, br);
  }
  p.member = rest;
  p.ok = !rest.empty();
  return p;
}

}  // namespace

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

struct World::Parts : SlotsOf<AllComponents> {
  using SlotsOf::SlotsOf;
};

template <class F>
void World::forEach(F&& f) {
  parts_->forEach(f);
}

template <class C>
void World::describe(C& c) {
  using D = Describe<C>;
  ComponentInfo info;
  info.name = D::name;
  info.self = &c;
  size_t fieldCount = D::fields.size();
  if constexpr (HasRecord<C>) fieldCount += D::record.members.size();
  info.fields.reserve(fieldCount);
  info.refs.reserve(D::refs.size());
  info.handlers.reserve(D::handlers.size());
  if constexpr (HasRecord<C>) {
    info.recordKey = D::record.key;
    info.recordType = D::record.type;
    for (const auto& m : D::record.members)
      info.fields.push_back(FieldAccess{m.name, m.i ? &(c.*(m.i)) : nullptr,
                                        m.f ? &(c.*(m.f)) : nullptr, true});
  }
  for (const auto& m : D::fields)
    info.fields.push_back(
        FieldAccess{m.name, m.i ? &(c.*(m.i)) : nullptr, m.f ? &(c.*(m.f)) : nullptr, false});
  for (const auto& r : D::refs)
    info.refs.push_back(RefAccess{r.name, r.one ? &(c.*(r.one)) : nullptr,
                                  r.many ? &(c.*(r.many)) : nullptr});
  [&]<size_t... I>(std::index_sequence<I...>) {
    (info.handlers.push_back(HandlerAccess{D::handlers[I].name,
                                           D::handlers[I].takesText,
                                           &callHandler<C, I>}),
     ...);
  }(std::make_index_sequence<D::handlers.size()>{});
  infos_.push_back(std::move(info));
}

World::World(Platform& platform)
    : platform_(platform),
      source_(builtInScene()),
      scene_(source_),
      dt_(platform.settings.physicsStep),
      parts_(std::make_unique<Parts>(*this)) {
  size_t i = 0;
  forEach([&](auto& c) { slots_[i++] = &c; });
  infos_.reserve(Parts::count);
  forEach([&](auto& c) { describe(c); });
  start();
}

World::~World() = default;

void World::reset() {
  // Each component is built again in its own place, so the name-based tables still point at it.
  forEach([&](auto& c) {
    std::destroy_at(&c);
    std::construct_at(&c, *this);
  });
  scene_.reset();
  dt_ = platform_.settings.physicsStep;
  loadWarnings_.clear();
  start();
}

void World::start() {
  bindScene();
  RecordReader reader;
  forEach([&](auto& c) {
    using C = std::remove_reference_t<decltype(c)>;
    if constexpr (HasRecord<C>) loadRecord(c, platform_.store, reader, loadWarnings_);
    if constexpr (requires { c.afterLoad(); }) c.afterLoad();
  });
  forEach([&](auto& c) {
    if constexpr (requires { c.setup(); }) c.setup();
  });
}

const ComponentInfo* World::component(std::string_view name) const {
  for (const auto& i : infos_)
    if (i.name == name) return &i;
  return nullptr;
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
  std::vector<Call> editCalls;
  std::vector<std::string> problems;
  std::deque<std::string> names;
};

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
  auto resolveHandler = [&](const std::string& what, bool wantText, const std::string& obj,
                            BindPlan::Call& out) {
    const Path p = splitPath(what);
    const auto found = p.ok ? byName.find(p.component) : byName.end();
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
    out.handler = static_cast<uint32_t>(h - ci->handlers.data());
    return true;
  };

  plan.pressStart.reserve(objects.size() + 1);
  plan.edits.assign(objects.size(), -1);
  for (size_t id = 0; id < objects.size(); ++id) {
    const ObjectDef& d = objects[id];
    for (const std::string& b : d.binds) {
      const Path p = splitPath(b);
      const auto found = p.ok ? byName.find(p.component) : byName.end();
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
        if (singleFilled[c][r]) plan.problems.push_back(d.name + ": " + b + " is bound twice");
        singleFilled[c][r] = true;
        plan.binds.push_back(bind);
      } else if (ref.many && p.index >= 0) {
        auto& f = filled[c][r];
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
  static const BindPlan plan = makePlan(infos_, source_);
  plan_ = &plan;
  bindingProblems_ = plan.problems;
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
  // Text marks in stepping order (components, then their references in declared order).
  for (const auto& ci : infos_)
    for (const auto& r : ci.refs) {
      if (r.one) scene_.giveSlot(*r.one);
      if (r.many)
        for (Obj& o : *r.many) scene_.giveSlot(o);
    }
}

void World::step(float dt) {
  dt_ = dt;
  forEach([](auto& c) {
    if constexpr (requires { c.step(); }) c.step();
  });
}

void World::pause() {
  RecordWriter w;
  forEach([&](auto& c) {
    using C = std::remove_reference_t<decltype(c)>;
    if constexpr (HasRecord<C>) storeRecord(c, platform_.store, w);
  });
  platform_.store.commit();
}

void World::press(int32_t object) {
  if (object < 0 || static_cast<size_t>(object) + 1 >= plan_->pressStart.size()) return;
  for (uint32_t i = plan_->pressStart[object]; i < plan_->pressStart[object + 1]; ++i) {
    const BindPlan::Call& c = plan_->presses[i];
    const ComponentInfo& ci = infos_[c.component];
    ci.handlers[c.handler].call(ci.self, c.arg);
  }
}

void World::edit(int32_t object, std::string_view text) {
  if (object < 0 || static_cast<size_t>(object) >= plan_->edits.size()) return;
  scene_.setText(object, text);
  if (const int64_t e = plan_->edits[object]; e >= 0) {
    const BindPlan::Call& c = plan_->editCalls[static_cast<size_t>(e)];
    const ComponentInfo& ci = infos_[c.component];
    ci.handlers[c.handler].call(ci.self, text);
  }
}

}  // namespace quir
