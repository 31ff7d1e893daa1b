// Weapon item 10 (begun here with the level the story reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class buy10 : public Component {
 public:
  using Component::Component;
  int32_t levelitem10 = 0;
};

template <>
struct Describe<buy10> : DescribeBase<buy10> {
  static constexpr std::string_view name = "buy10";
  static constexpr std::array fields{QF(levelitem10)};
};

}  // namespace quir
