// Each component declares its public counters, timers, display references, handlers and record
// once, as data, in a specialisation of Describe<T>. The records, the scene binding, the runner's
// get/set and the web page all read these tables; nothing is serialised by hand. `name` is the
// component's game name, written once as a string; a family's members take theirs from its table.
//
//   template <>
//   struct Describe<passivedamage> : DescribeBase<passivedamage> {
//     static constexpr std::string_view name = "passivedamage";
//     static constexpr std::array fields{QF(timeStartx)};           // public, not saved
//     static constexpr auto record = makeRecord<Self>("ZV", "Zave", QF(damage_sec), QF(schetx));
//     static constexpr std::array refs{QR(damage_secc)};
//   };
//
// The record's members are the saved counters and timers, in the stored order; `fields` holds
// the other public counters and timers. Together they are the component's whole field table.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/scene.hpp"

namespace quir {

// A name written once, mapped to a member of the component, or to state another subsystem keeps
// (`kept`: found through that subsystem's interface from the component's hub), as when an old
// record's layout names a counter that has since moved to the subsystem ruling it. Where that
// subsystem's table also gives the name, `named` reads it there.
template <class C>
struct Field {
  std::string_view name;
  int32_t C::*i = nullptr;
  float C::*f = nullptr;
  int32_t* (*kept)(C&) = nullptr;
  std::string_view (*named)() = nullptr;

  constexpr std::string_view label() const { return named ? named() : name; }
  constexpr int32_t* integer(C& c) const { return i ? &(c.*i) : kept ? kept(c) : nullptr; }
  constexpr float* real(C& c) const { return f ? &(c.*f) : nullptr; }
};
template <class C>
constexpr Field<C> field(std::string_view n, int32_t C::*p) { return {n, p, nullptr, nullptr}; }
template <class C>
constexpr Field<C> field(std::string_view n, float C::*p) { return {n, nullptr, p, nullptr}; }
template <class C>
constexpr Field<C> field(std::string_view n, int32_t* (*kept)(C&)) {
  return {n, nullptr, nullptr, kept};
}

template <class C>
struct Ref {
  std::string_view name;
  Obj C::*one = nullptr;
  ObjArray C::*many = nullptr;
  Obj* (*kept)(C&) = nullptr;
  std::string_view (*named)() = nullptr;

  constexpr std::string_view label() const { return named ? named() : name; }

  constexpr Obj* object(C& c) const { return one ? &(c.*one) : kept ? kept(c) : nullptr; }
  constexpr ObjArray* objects(C& c) const { return many ? &(c.*many) : nullptr; }
};
template <class C>
constexpr Ref<C> ref(std::string_view n, Obj C::*p) { return {n, p, nullptr, nullptr}; }
template <class C>
constexpr Ref<C> ref(std::string_view n, ObjArray C::*p) { return {n, nullptr, p, nullptr}; }
template <class C>
constexpr Ref<C> ref(std::string_view n, Obj* (*kept)(C&)) { return {n, nullptr, nullptr, kept}; }

// A family's shared entries joined with those only some members have, in order.
template <class T, size_t... N>
constexpr std::array<T, (N + ... + 0)> concat(const std::array<T, N>&... parts) {
  std::array<T, (N + ... + 0)> all{};
  size_t i = 0;
  const auto append = [&](const auto& part) {
    for (const T& x : part) all[i++] = x;
  };
  (append(parts), ...);
  return all;
}

// State another subsystem keeps, reached from a component's hub by that subsystem's interface
// (`Get(World&, n)`): what a `kept` field or reference holds.
struct Kept {
  template <auto Get, int N, class C>
  static int32_t* counter(C& c) { return &Get(c.hub, N); }
  template <auto Get, int N, class C>
  static Obj* object(C& c) { return &Get(c.hub, N); }
  // The stored or scene name of slot N, from the table of the subsystem that keeps it.
  template <auto NameOf, int N>
  static std::string_view name() { return NameOf(N); }
  // A named counter of a record another subsystem keeps (`Get(World&)` returns the record).
  template <auto Get, auto Member, class C>
  static int32_t* member(C& c) { return &(Get(c.hub).*Member); }
};

// A slot of one of the component's own arrays, for a `kept` field or reference.
template <auto Array, int I, class C>
constexpr auto* slotOf(C& c) {
  return &(c.*Array)[I];
}

// An array of N copies of one value, for arrays of counters that do not start at 0.
template <size_t N, class T>
constexpr std::array<T, N> filled(T v) {
  std::array<T, N> a{};
  a.fill(v);
  return a;
}

template <class C>
struct Handler {
  std::string_view name;
  void (C::*plain)() = nullptr;
  void (C::*withText)(std::string_view) = nullptr;
  bool takesText = false;
};
template <class C>
constexpr Handler<C> handler(std::string_view n, void (C::*p)()) { return {n, p, nullptr, false}; }
template <class C>
constexpr Handler<C> handler(std::string_view n, void (C::*p)(std::string_view)) {
  return {n, nullptr, p, true};
}

template <class C, size_t N>
struct RecordSpec {
  std::string_view key;   // the storage key ("SV")
  std::string_view type;  // the record's name in the game ("Save")
  std::array<Field<C>, N> members;
};
template <class C, class... F>
constexpr RecordSpec<C, sizeof...(F)> makeRecord(std::string_view key, std::string_view type,
                                                 F... members) {
  return {key, type, {members...}};
}

template <class C>
struct Describe;  // specialised next to each component

template <class C>
struct DescribeBase {
  using Self = C;
  static constexpr std::array<Field<C>, 0> fields{};
  static constexpr std::array<Ref<C>, 0> refs{};
  static constexpr std::array<Handler<C>, 0> handlers{};
};

template <class C>
concept HasRecord = requires { Describe<C>::record.key; };

}  // namespace quir

// Self named, so that a member a family's shell inherits from its base is the shell's member.
#define QF(m) ::quir::field<Self>(#m, &Self::m)
#define QR(m) ::quir::ref<Self>(#m, &Self::m)
#define QH(m) ::quir::handler<Self>(#m, &Self::m)

// A family member's counter under its game name: other components read
// `hub.get<spellbuy1>().superudarprice`, while the family's code, written once, reaches the
// counter of every member through the same member pointer `Tag<N>::ptr()`.
#define QUIR_NAMED_COUNTER(Tag, N, member, initial)      \
  template <>                                            \
  struct Tag<N> {                                        \
    int32_t member = initial;                            \
    static constexpr std::string_view name = #member;    \
    static constexpr auto ptr() { return &Tag::member; } \
  }

// Members written once, in lists of X(name, initial value) for counters and X(name) for display
// references: the list applied to QUIR_COUNTER / QUIR_OBJ / QUIR_OBJ_ARRAY declares them in the
// class, applied to QUIR_COUNTER_FIELD / QUIR_REF_ENTRY it fills the arrays of Describe<T>.
#define QUIR_COUNTER(m, v) int32_t m = v;
#define QUIR_OBJ(m) Obj m;
#define QUIR_OBJ_ARRAY(m) ObjArray m;
#define QUIR_COUNTER_FIELD(m, v) QF(m),
#define QUIR_REF_ENTRY(m) QR(m),
// The same lists may name state another subsystem keeps, as K(name, Get, n): nothing is
// declared, and Describe maps the name to `Get(hub, n)`.
#define QUIR_KEPT_ELSEWHERE(m, get, n)
#define QUIR_KEPT_FIELD(m, get, n) ::quir::field<Self>(#m, &::quir::Kept::counter<&get, n, Self>),
#define QUIR_KEPT_REF(m, get, n) ::quir::ref<Self>(#m, &::quir::Kept::object<&get, n, Self>),
// Or state whose name, too, the subsystem ruling it gives from its table, as W(Get, n): nothing
// is declared, and Describe maps `GetName(n)` to `Get(hub, n)`.
#define QUIR_NAMED_ELSEWHERE(get, n)
#define QUIR_NAMED_FIELD(get, n)                                                              \
  ::quir::Field<Self>{{}, nullptr, nullptr, &::quir::Kept::counter<&get, n, Self>,             \
                      &::quir::Kept::name<&get##Name, n>},
#define QUIR_NAMED_REF(get, n)                                                                \
  ::quir::Ref<Self>{{}, nullptr, nullptr, &::quir::Kept::object<&get, n, Self>,               \
                    &::quir::Kept::name<&get##Name, n>},
// Or a named counter of a record another subsystem keeps, as S(name, Get, counter): nothing is
// declared, and Describe maps the name to `Get(hub).counter`.
#define QUIR_MEMBER_ELSEWHERE(m, get, counter)
#define QUIR_MEMBER_FIELD(m, get, counter)                                                  \
  ::quir::field<Self>(                                                                      \
      #m, &::quir::Kept::member<                                                            \
              &get, &std::remove_cvref_t<decltype(get(std::declval<::quir::World&>()))>::counter, \
              Self>),
// And slots of the component's own arrays, as A(name, array, i).
#define QUIR_SLOT_ELSEWHERE(m, array, i)
#define QUIR_SLOT_FIELD(m, array, i) \
  ::quir::field<Self>(#m, &::quir::slotOf<&Self::array, i, Self>),
#define QUIR_SLOT_REF(m, array, i) ::quir::ref<Self>(#m, &::quir::slotOf<&Self::array, i, Self>),
