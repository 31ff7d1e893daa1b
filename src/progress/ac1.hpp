// The achievements (begun here with the prayer count the prayers raise).
#pragma once
#include "core/component.hpp"

namespace quir {

class ac1 : public Component {
 public:
  using Component::Component;
  int32_t ach1prisiw = 0;
};

template <>
struct Describe<ac1> : DescribeBase<ac1> {
  static constexpr std::string_view name = "ac1";
  static constexpr auto record = makeRecord<Self>("DOO", "DOOave", QF(ach1prisiw));
};

}  // namespace quir
