// The loot inventory (begun here with the hat counters the secret hats of the shop raise).
#pragma once
#include "core/component.hpp"

namespace quir {

class openloot1 : public Component {
 public:
  using Component::Component;
  int32_t counthat1 = 0;
  int32_t counthat2 = 0;
  int32_t counthat3 = 0;
  int32_t counthat4 = 0;
  int32_t counthat5 = 0;
};

template <>
struct Describe<openloot1> : DescribeBase<openloot1> {
  static constexpr std::string_view name = "openloot1";
  static constexpr std::array fields{QF(counthat1), QF(counthat2), QF(counthat3), QF(counthat4),
                                     QF(counthat5)};
};

}  // namespace quir
