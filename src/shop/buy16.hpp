// Weapon item 16 (begun here with the level the quest chain reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class buy16 : public Component {
 public:
  using Component::Component;
  int32_t levelitem16 = 0;
};

template <>
struct Describe<buy16> : DescribeBase<buy16> {
  static constexpr std::string_view name = "buy16";
  static constexpr std::array fields{QF(levelitem16)};
};

}  // namespace quir
