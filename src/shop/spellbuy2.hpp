// The money spell (begun here with the level the quest chain reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class spellbuy2 : public Component {
 public:
  using Component::Component;
  int32_t levelmoneylopata = 0;
};

template <>
struct Describe<spellbuy2> : DescribeBase<spellbuy2> {
  static constexpr std::string_view name = "spellbuy2";
  static constexpr std::array fields{QF(levelmoneylopata)};
};

}  // namespace quir
