// Skin 5 (begun here with the ownership the hero achievement reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class sprite4buy : public Component {
 public:
  using Component::Component;
  int32_t skin5active = 0;
};

template <>
struct Describe<sprite4buy> : DescribeBase<sprite4buy> {
  static constexpr std::string_view name = "sprite4buy";
  static constexpr std::array fields{QF(skin5active)};
};

}  // namespace quir
