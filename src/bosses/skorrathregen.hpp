// The dragon's cooldown (begun here with the flag of the forge's free gem offer).
#pragma once
#include "core/component.hpp"

namespace quir {

class skorrathregen : public Component {
 public:
  using Component::Component;
  int32_t prowerkadovo = 0;
};

template <>
struct Describe<skorrathregen> : DescribeBase<skorrathregen> {
  static constexpr std::string_view name = "skorrathregen";
  static constexpr std::array fields{QF(prowerkadovo)};
};

}  // namespace quir
