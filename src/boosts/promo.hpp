// Promo codes typed by the player, and the hidden grant button that appears only while the vella
// equal one fixed amount. The codes and the amount are deployment settings.
#pragma once
#include "core/component.hpp"

namespace quir {

class scrinput : public Component {
 public:
  using Component::Component;
  Obj mainInputField;
  // The end of editing of mainInputField: its text is checked against the codes.
  void LockInput(std::string_view text);
};

class cheat : public Component {
 public:
  using Component::Component;
  Obj cheatbut;
  void step();
  void OnClick();
};

template <>
struct Describe<scrinput> : DescribeBase<scrinput> {
  static constexpr std::string_view name = "scrinput";
  static constexpr std::array refs{QR(mainInputField)};
  static constexpr std::array handlers{QH(LockInput)};
};

template <>
struct Describe<cheat> : DescribeBase<cheat> {
  static constexpr std::string_view name = "cheat";
  static constexpr std::array refs{QR(cheatbut)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
