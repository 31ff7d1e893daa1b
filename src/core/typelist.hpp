#pragma once
#include <tuple>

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

template <class List>
struct TupleOf;
template <class... Ts>
struct TupleOf<TypeList<Ts...>> {
  using type = std::tuple<Ts...>;
};

}  // namespace quir
