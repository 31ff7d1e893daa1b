// The dragon fight's cooldown (begun here with the time the second promo code cuts short).
#pragma once
#include "core/component.hpp"

namespace quir {

class skorrathregen : public Component {
 public:
  using Component::Component;
  float timeStart = 1500.0f;
};

template <>
struct Describe<skorrathregen> : DescribeBase<skorrathregen> {
  static constexpr std::string_view name = "skorrathregen";
  static constexpr std::array fields{QF(timeStart)};
};

}  // namespace quir
