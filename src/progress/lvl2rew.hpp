// The level reward track (begun here with the skin-4 ownership the skin selectors read).
#pragma once
#include "core/component.hpp"

namespace quir {

class lvl2rew : public Component {
 public:
  using Component::Component;
  int32_t skin4active = 0;
};

template <>
struct Describe<lvl2rew> : DescribeBase<lvl2rew> {
  static constexpr std::string_view name = "lvl2rew";
  static constexpr std::array fields{QF(skin4active)};
};

}  // namespace quir
