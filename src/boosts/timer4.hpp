// The strike series ability (begun here with the first-use flag the quest chain reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class timer4 : public Component {
 public:
  using Component::Component;
  int32_t usewolk = 0;
};

template <>
struct Describe<timer4> : DescribeBase<timer4> {
  static constexpr std::string_view name = "timer4";
  static constexpr std::array fields{QF(usewolk)};
};

}  // namespace quir
