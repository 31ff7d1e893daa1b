// The loot inventory (begun here with the Torvash stone skin 14 asks for).
#pragma once
#include "core/component.hpp"

namespace quir {

class openloot1 : public Component {
 public:
  using Component::Component;
  int32_t torvashstone = 0;
};

template <>
struct Describe<openloot1> : DescribeBase<openloot1> {
  static constexpr std::string_view name = "openloot1";
  static constexpr auto record = makeRecord<Self>("WV", "Wave", QF(torvashstone));
};

}  // namespace quir
