// The check mark of the idle check: the panel that a kill may bring up asks the player to tap it,
// and this brings the battle back.
#pragma once
#include "core/component.hpp"

namespace quir {

class afkgalka : public Component {
 public:
  using Component::Component;
  void OnClick();
};

template <>
struct Describe<afkgalka> : DescribeBase<afkgalka> {
  static constexpr std::string_view name = "afkgalka";
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
