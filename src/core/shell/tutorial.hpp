// The first-play tutorial: the guide Tavik and his speeches, a practice enemy of 5 hit points
// that pays the 2 vella item 1 of the weapon shop costs, and the end of the tutorial.
#pragma once
#include "core/component.hpp"

namespace quir {

// The start button: leads into the tutorial while it runs, otherwise straight into the battle.
class obuchenie : public Component {
 public:
  using Component::Component;
  Obj slime, poleboya, doubleg;  // the battle's enemy, field and third object
  Obj tavikiha, hi;              // the guide and his speech panel
  Obj icon1, icon2, icon3, icon4, icon5, icon6;  // the menu icons
  Obj buttonevent;
  void OnClick();
};

// The practice enemy. Its hit points are not kept: a restart during the tutorial brings back 5.
class obuchclick : public Component {
 public:
  using Component::Component;
  int32_t hpslime = 5;
  Obj samslime, prodolshenieob, fakepole;
  Obj nerithboi, damageanims;
  void step();
  void OnClick();
};

class endobuch : public Component {
 public:
  using Component::Component;
  void OnClick();
};

template <>
struct Describe<obuchenie> : DescribeBase<obuchenie> {
  static constexpr std::string_view name = "obuchenie";
  static constexpr std::array refs{QR(slime), QR(poleboya), QR(doubleg), QR(tavikiha),
                                   QR(hi),    QR(icon1),    QR(icon2),   QR(icon3),
                                   QR(icon4), QR(icon5),    QR(icon6),   QR(buttonevent)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<obuchclick> : DescribeBase<obuchclick> {
  static constexpr std::string_view name = "obuchclick";
  static constexpr std::array fields{QF(hpslime)};
  static constexpr std::array refs{QR(samslime), QR(prodolshenieob), QR(fakepole), QR(nerithboi),
                                   QR(damageanims)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<endobuch> : DescribeBase<endobuch> {
  static constexpr std::string_view name = "endobuch";
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
