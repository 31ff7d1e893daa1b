// The quest chain (begun here with the blue crystals the shop's chest exchange takes).
#pragma once
#include "core/component.hpp"

namespace quir {

class quest1 : public Component {
 public:
  using Component::Component;
  int32_t blue_crystall = 0;
};

template <>
struct Describe<quest1> : DescribeBase<quest1> {
  static constexpr std::string_view name = "quest1";
  static constexpr std::array fields{QF(blue_crystall)};
};

}  // namespace quir
