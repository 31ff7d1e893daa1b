// Weapon item 9 (begun here with the level the story reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class buy9 : public Component {
 public:
  using Component::Component;
  int32_t levelitem9 = 0;
};

template <>
struct Describe<buy9> : DescribeBase<buy9> {
  static constexpr std::string_view name = "buy9";
  static constexpr std::array fields{QF(levelitem9)};
};

}  // namespace quir
