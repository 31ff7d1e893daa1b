// The super strike upgrade (begun here with the level the story reads).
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
  static constexpr auto record = makeRecord<Self>("AB", "ABave", QF(levelsuperudar));
};

}  // namespace quir
