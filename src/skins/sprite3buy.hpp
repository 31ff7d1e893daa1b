// Skin 3 (begun here with the ownership the battle reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class sprite3buy : public Component {
 public:
  using Component::Component;
  int32_t skin3active = 0;
};

template <>
struct Describe<sprite3buy> : DescribeBase<sprite3buy> {
  static constexpr std::string_view name = "sprite3buy";
  static constexpr std::array fields{QF(skin3active)};
};

}  // namespace quir
