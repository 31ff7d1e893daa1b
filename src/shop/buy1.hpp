// Weapon item 1 (begun here with the tutorial mark the end of the tutorial writes).
#pragma once
#include "core/component.hpp"

namespace quir {

class buy1 : public Component {
 public:
  using Component::Component;
  int32_t proshlapokupka = 0;
};

template <>
struct Describe<buy1> : DescribeBase<buy1> {
  static constexpr std::string_view name = "buy1";
  static constexpr std::array fields{QF(proshlapokupka)};
};

}  // namespace quir
