// The quest chain (begun here with the members the shop and the casino read and raise).
#pragma once
#include "core/component.hpp"

namespace quir {

class quest1 : public Component {
 public:
  using Component::Component;
  int32_t blue_crystall = 0;
  int32_t tek_quest = 1;
  int32_t casinoate = 0;
};

template <>
struct Describe<quest1> : DescribeBase<quest1> {
  static constexpr std::string_view name = "quest1";
  static constexpr std::array fields{QF(blue_crystall), QF(tek_quest), QF(casinoate)};
};

}  // namespace quir
