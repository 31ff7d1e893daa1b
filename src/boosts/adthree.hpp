// The third ad-offer component (begun here with the one-time flag of the crystal promo code).
#pragma once
#include "core/component.hpp"

namespace quir {

class adthree : public Component {
 public:
  using Component::Component;
  int32_t prowerkakodacrys4 = 0;
};

template <>
struct Describe<adthree> : DescribeBase<adthree> {
  static constexpr std::string_view name = "adthree";
  static constexpr std::array fields{QF(prowerkakodacrys4)};
};

}  // namespace quir
