#include "core/world.hpp"

#include <charconv>
#include <unordered_map>

#include "platform/json_record.hpp"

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
void loadRecord(C& c, PrefStore& store, std::vector<std::string>& warnings) {
  constexpr auto& rec = Describe<C>::record;
  const auto text = store.get(rec.key);
  if (!text) return;  // never stored: the constructor's values stand
  RecordReader r;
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

template <class F>
void World::forEach(F&& f) {
  parts_.forEach(f);
}

template <class C>
void World::describe(C& c) {
  using D = Describe<C>;
  ComponentInfo info;
  info.name = D::name;
  info.self = &c;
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
      parts_(*this) {
  infos_.reserve(Parts::count);
  forEach([&](auto& c) { describe(c); });
  bindScene();
  forEach([&](auto& c) {
    using C = std::remove_reference_t<decltype(c)>;
    if constexpr (HasRecord<C>) loadRecord(c, platform_.store, loadWarnings_);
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

void World::bindScene() {
  for (const auto& p : source_.problems) bindingProblems_.push_back("scene: " + p);
  const auto& objects = source_.objects;
  std::unordered_map<std::string_view, ComponentInfo*> byName;
  for (auto& i : infos_) byName.emplace(i.name, &i);
  presses_.assign(objects.size(), {});
  edits_.assign(objects.size(), Binding{});
  std::vector<std::vector<bool>> arrayFilled(infos_.size());

  auto resolveHandler = [&](const std::string& what, bool wantText, Binding& out,
                            const std::string& obj) {
    const Path p = splitPath(what);
    const auto found = p.ok ? byName.find(p.component) : byName.end();
    const ComponentInfo* ci = found == byName.end() ? nullptr : found->second;
    const HandlerAccess* h = ci ? ci->handler(p.member) : nullptr;
    if (!h || p.index >= 0) {
      bindingProblems_.push_back(obj + ": no handler " + what);
      return;
    }
    if (h->takesText != wantText) {
      bindingProblems_.push_back(obj + ": handler " + what +
                                 (wantText ? " takes no text" : " needs a text"));
      return;
    }
    out.component = ci;
    out.handler = h;
  };

  for (size_t id = 0; id < objects.size(); ++id) {
    const ObjectDef& d = objects[id];
    for (const std::string& b : d.binds) {
      const Path p = splitPath(b);
      const auto found = p.ok ? byName.find(p.component) : byName.end();
      ComponentInfo* ci = found == byName.end() ? nullptr : found->second;
      const RefAccess* r = ci ? ci->ref(p.member) : nullptr;
      if (!r) {
        bindingProblems_.push_back(d.name + ": binds to unknown reference " + b);
        continue;
      }
      refNames_.push_back(b);
      const Obj h = scene_.handle(static_cast<int32_t>(id), &refNames_.back());
      if (r->one && p.index < 0) {
        if (r->one->bound()) bindingProblems_.push_back(d.name + ": " + b + " is bound twice");
        *r->one = h;
      } else if (r->many && p.index >= 0) {
        if (r->many->size() <= static_cast<size_t>(p.index)) r->many->resize(p.index + 1);
        if ((*r->many)[p.index].bound())
          bindingProblems_.push_back(d.name + ": " + b + " is bound twice");
        (*r->many)[p.index] = h;
      } else {
        bindingProblems_.push_back(d.name + ": " + b +
                                   (r->one ? " is a single object" : " needs an index"));
      }
    }
    for (const std::string& p : d.presses) {
      const size_t colon = p.find(':');
      Binding b;
      resolveHandler(p.substr(0, colon), colon != std::string::npos, b, d.name);
      if (!b.handler) continue;
      if (colon != std::string::npos) b.arg = p.substr(colon + 1);
      presses_[id].push_back(std::move(b));
    }
    if (!d.edit.empty()) resolveHandler(d.edit, true, edits_[id], d.name);
  }
  // Key slots in stepping order (components, then their references in declared order).
  for (const auto& ci : infos_)
    for (const auto& r : ci.refs) {
      if (r.one) scene_.giveSlot(*r.one);
      if (r.many)
        for (Obj& o : *r.many) scene_.giveSlot(o);
    }
  for (const auto& ci : infos_)
    for (const auto& r : ci.refs) {
      const std::string path = std::string(ci.name) + "." + std::string(r.name);
      if (r.one && !r.one->bound()) bindingProblems_.push_back("unbound reference " + path);
      if (r.many) {
        if (r.many->empty()) bindingProblems_.push_back("unbound array " + path);
        for (size_t i = 0; i < r.many->size(); ++i)
          if (!(*r.many)[i].bound())
            bindingProblems_.push_back("unbound entry " + path + "[" + std::to_string(i) + "]");
      }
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
  if (object < 0 || static_cast<size_t>(object) >= presses_.size()) return;
  for (const Binding& b : presses_[object]) b.handler->call(b.component->self, b.arg);
}

void World::edit(int32_t object, std::string_view text) {
  if (object < 0 || static_cast<size_t>(object) >= edits_.size()) return;
  scene_.setText(object, text);
  const Binding& b = edits_[object];
  if (b.handler) b.handler->call(b.component->self, text);
}

}  // namespace quir
