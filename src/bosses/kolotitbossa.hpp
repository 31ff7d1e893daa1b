// Boss energy (begun here with the energy the level rewards grant).
#pragma once
#include "core/component.hpp"

namespace quir {

class kolotitbossa : public Component {
 public:
  using Component::Component;
  int32_t energy = 0;
};

template <>
struct Describe<kolotitbossa> : DescribeBase<kolotitbossa> {
  static constexpr std::string_view name = "kolotitbossa";
  static constexpr std::array fields{QF(energy)};
};

}  // namespace quir
