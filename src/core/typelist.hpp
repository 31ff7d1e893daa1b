#pragma once
#include <cstddef>
#include <type_traits>

namespace quir {

template <class... Ts>
struct TypeList {};

template <class... Lists>
struct Concat;
template <>
struct Concat<> {
  using type = TypeList<>;
};
template <class... A>
struct Concat<TypeList<A...>> {
  using type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<TypeList<A...>, TypeList<B...>, Rest...> {
  using type = typename Concat<TypeList<A..., B...>, Rest...>::type;
};

// The lists of a list of lists, one after the other.
template <class Lists>
struct ConcatOf;
template <class... Lists>
struct ConcatOf<TypeList<Lists...>> : Concat<Lists...> {};

// Where T stands in a list (the list's size when it is not there).
template <class T, class List>
struct IndexOf;
template <class T, class... Ts>
struct IndexOf<T, TypeList<Ts...>> {
  static constexpr size_t value = [] {
    constexpr bool same[] = {std::is_same_v<T, Ts>..., false};
    size_t i = 0;
    while (i < sizeof...(Ts) && !same[i]) ++i;
    return i;
  }();
};

template <class List>
struct SizeOf;
template <class... Ts>
struct SizeOf<TypeList<Ts...>> {
  static constexpr size_t value = sizeof...(Ts);
};

class World;

// One instance of every component, side by side. A flat set of bases rather than std::tuple:
// with a few hundred components a recursive tuple costs minutes of compile time.
template <class T>
struct Slot {
  explicit Slot(World& w) : value(w) {}
  T value;
};

template <class List>
struct SlotsOf;
template <class... Ts>
struct SlotsOf<TypeList<Ts...>> : Slot<Ts>... {
  static constexpr size_t count = sizeof...(Ts);
  explicit SlotsOf(World& w) : Slot<Ts>(w)... {}
  template <class T>
  T& get() {
    return static_cast<Slot<T>&>(*this).value;
  }
  // A braced list runs the calls in order like a fold, without the fold's nesting, which clang
  // limits to 256 (the game has more components than that).
  template <class F>
  void forEach(F&& f) {
    [[maybe_unused]] const int inOrder[] = {0, (f(static_cast<Slot<Ts>&>(*this).value), 0)...};
  }
};

}  // namespace quir
