// The player's name: asked for on the first start, greeted on every later one. It lives in the
// store under "Name" as plain text, written the moment it is entered.
#pragma once
#include "core/component.hpp"

namespace quir {

class PlayerName : public Component {
 public:
  using Component::Component;
  static constexpr std::string_view kStoreKey = "Name";
  Obj textForDebug;  // the greeting
  Obj namePan;       // the name entry panel
  void setup();
  void CheckName(std::string_view name);
};

template <>
struct Describe<PlayerName> : DescribeBase<PlayerName> {
  static constexpr std::string_view name = "PlayerName";
  static constexpr std::array refs{QR(textForDebug), QR(namePan)};
  static constexpr std::array handlers{QH(CheckName)};
};

}  // namespace quir
