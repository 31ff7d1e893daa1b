// Placing the common egg (begun here with the two speed-up buttons it shows while an egg is
// placed; the buttons press the shop's but5kk and but1kk).
#pragma once
#include "core/component.hpp"

namespace quir {

class egguse1 : public Component {
 public:
  using Component::Component;
  Obj button5kk, button1kk;
};

template <>
struct Describe<egguse1> : DescribeBase<egguse1> {
  static constexpr std::string_view name = "egguse1";
  static constexpr std::array refs{QR(button5kk), QR(button1kk)};
};

}  // namespace quir
