// Weapon item 15 (begun here with the level the quest chain reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class buy15 : public Component {
 public:
  using Component::Component;
  int32_t levelitem15 = 0;
};

template <>
struct Describe<buy15> : DescribeBase<buy15> {
  static constexpr std::string_view name = "buy15";
  static constexpr std::array fields{QF(levelitem15)};
};

}  // namespace quir
