// A family member's counter under its game name: other components read
// `hub.get<buy10>().levelitem10`, while the family's code, written once, reaches the counter of
// every member through the same member pointer `Tag<N>::ptr()`.
#pragma once
#include <cstdint>
#include <string_view>

#define QUIR_NAMED_COUNTER(Tag, N, member, initial)           \
  template <>                                                 \
  struct Tag<N> {                                             \
    int32_t member = initial;                                 \
    static constexpr std::string_view name = #member;         \
    static constexpr auto ptr() { return &Tag::member; }      \
  }
