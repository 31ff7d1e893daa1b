// The egg and pet inventory (begun here with the egg hit points the shop's speed-ups lower).
#pragma once
#include "core/component.hpp"

namespace quir {

class eggb1 : public Component {
 public:
  using Component::Component;
  int32_t hpeggone = 0;  // the placed common egg; 0: none placed
  int32_t hpeggtwo = 0;  // the placed rare egg; 0: none placed
};

template <>
struct Describe<eggb1> : DescribeBase<eggb1> {
  static constexpr std::string_view name = "eggb1";
  static constexpr std::array fields{QF(hpeggone), QF(hpeggtwo)};
};

}  // namespace quir
