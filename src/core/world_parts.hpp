// The generic routines of a subsystem's part of the World: build, name-based view, load,
// set-up, step, store and rebuild of each component, in list order.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/world_part.hpp"

namespace quir {

namespace part {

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
  // A stored record sets each of its members, unlike a missing one: if the text holds only the
  // first of two members, the second becomes 0 even where the constructor chose another value.
  for (const auto& m : rec.members) {
    if (int32_t* i = m.integer(c)) *i = r.integer(m.label()).value_or(0);
    if (float* f = m.real(c)) *f = r.real(m.label()).value_or(0.0f);
  }
}

// Writes under the key and labels that loadRecord reads, so renaming one cuts off the values
// already saved. A record that failed to parse is replaced here by the component's current values.
template <class C>
void storeRecord(C& c, PrefStore& store, RecordWriter& w) {
  constexpr auto& rec = Describe<C>::record;
  w.begin();
  for (const auto& m : rec.members) {
    if (const int32_t* i = m.integer(c)) w.integer(m.label(), *i);
    if (const float* f = m.real(c)) w.real(m.label(), *f);
  }
  store.set(rec.key, w.finish());
}

// The name-based view of one component.
template <class C>
void describe(C& c, std::vector<ComponentInfo>& infos) {
  using D = Describe<C>;
  // The view points into the live component, so it holds only while the component stays at this
  // address.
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
      info.fields.push_back(FieldAccess{m.label(), m.integer(c), m.real(c), true});
  }
  for (const auto& m : D::fields)
    info.fields.push_back(FieldAccess{m.label(), m.integer(c), m.real(c), false});
  for (const auto& r : D::refs)
    info.refs.push_back(RefAccess{r.label(), r.object(c), r.objects(c)});
  // The index has to be a template argument of callHandler, hence the fold over a sequence; it
  // runs left to right and so keeps the handlers' order.
  [&]<size_t... I>(std::index_sequence<I...>) {
    (info.handlers.push_back(HandlerAccess{D::handlers[I].name,
                                           D::handlers[I].takesText,
                                           &callHandler<C, I>}),
     ...);
  }(std::make_index_sequence<D::handlers.size()>{});
  infos.push_back(std::move(info));
}

template <class List>
struct Of {
  using Slots = SlotsOf<List>;
  static Slots& in(void* self) { return *static_cast<Slots*>(self); }

  static void* create(World& w, void** slots) {
    // The slots are filled after the whole list is built, so a component's constructor runs before
    // they point at its neighbours.
    auto* s = new Slots(w);
    s->forEach([&](auto& c) { *slots++ = &c; });
    return s;
  }
  static void destroy(void* self) { delete &in(self); }
  static void rebuild(void* self, World& w) {
    in(self).forEach([&](auto& c) {
      // Building in the same storage keeps the addresses in the World's slots right. It goes one
      // at a time: in a list A, B, C, B is constructed when A is already new and C still old.
      std::destroy_at(&c);
      std::construct_at(&c, w);
    });
  }
  static void describeAll(void* self, std::vector<ComponentInfo>& infos) {
    in(self).forEach([&](auto& c) { describe(c, infos); });
  }
  static void load(void* self, PrefStore& store, RecordReader& r,
                   std::vector<std::string>& warnings) {
    in(self).forEach([&](auto& c) {
      using C = std::remove_reference_t<decltype(c)>;
      if constexpr (HasRecord<C>) loadRecord(c, store, r, warnings);
      // Runs even when no record was read, and before later components load theirs. The hook is
      // optional, so a misspelt name still compiles and is just not called.
      if constexpr (requires { c.afterLoad(); }) c.afterLoad();
    });
  }
  static void setup(void* self) {
    in(self).forEach([](auto& c) {
      if constexpr (requires { c.setup(); }) c.setup();
    });
  }
  // What one component changes is seen by those after it in the same pass.
  static void step(void* self) {
    in(self).forEach([](auto& c) {
      if constexpr (requires { c.step(); }) c.step();
    });
  }
  static void store(void* self, PrefStore& store, RecordWriter& w) {
    in(self).forEach([&](auto& c) {
      using C = std::remove_reference_t<decltype(c)>;
      if constexpr (HasRecord<C>) storeRecord(c, store, w);
    });
  }
};

}  // namespace part

template <class List>
const WorldPart& partOf() {
  using P = part::Of<List>;
  // The order must match WorldPart's fields: destroy, setup and step share one signature, so
  // swapping them would still compile.
  static constexpr WorldPart kPart{SizeOf<List>::value, &P::create, &P::destroy, &P::rebuild,
                                   &P::describeAll, &P::load, &P::setup, &P::step, &P::store};
  return kPart;
}

}  // namespace quir
