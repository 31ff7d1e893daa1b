// The dragon fight's cooldown (begun here with the members the forge and the promo codes use).
#pragma once
#include "core/component.hpp"

namespace quir {

class skorrathregen : public Component {
 public:
  using Component::Component;
  int32_t prowerkadovo = 0;
  float timeStart = 1500.0f;
};

template <>
struct Describe<skorrathregen> : DescribeBase<skorrathregen> {
  static constexpr std::string_view name = "skorrathregen";
  static constexpr std::array fields{QF(prowerkadovo), QF(timeStart)};
};

}  // namespace quir
