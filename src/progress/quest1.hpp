// The quest chain (begun here with the mark quest 2 waits for: boss 1 beaten).
#pragma once
#include "core/component.hpp"

namespace quir {

class quest1 : public Component {
 public:
  using Component::Component;
  int32_t killtoxic = 0;
};

template <>
struct Describe<quest1> : DescribeBase<quest1> {
  static constexpr std::string_view name = "quest1";
  static constexpr std::array fields{QF(killtoxic)};
};

}  // namespace quir
