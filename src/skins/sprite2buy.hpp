// Skin 2 (begun here with the ownership the click bosses' energy chance reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class sprite2buy : public Component {
 public:
  using Component::Component;
  int32_t skin2active = 0;
};

template <>
struct Describe<sprite2buy> : DescribeBase<sprite2buy> {
  static constexpr std::string_view name = "sprite2buy";
  static constexpr std::array fields{QF(skin2active)};
};

}  // namespace quir
