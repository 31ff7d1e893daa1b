// The super strike spell (begun here with the level the story reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class spellbuy1 : public Component {
 public:
  using Component::Component;
  int32_t levelsuperudar = 0;
};

template <>
struct Describe<spellbuy1> : DescribeBase<spellbuy1> {
  static constexpr std::string_view name = "spellbuy1";
  static constexpr std::array fields{QF(levelsuperudar)};
};

}  // namespace quir
