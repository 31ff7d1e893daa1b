// Boss energy and the start buttons of the two regular bosses. A start costs energy by the
// difficulty and gives its boss the full health of that difficulty; it is allowed at any time,
// also during a fight.
#pragma once
#include "core/component.hpp"

namespace quir {

class kolotitbossa : public Component {
 public:
  using Component::Component;

  int32_t energy = 0;  // never limited above

  Obj energyText;
  Obj shwatkasbossom, obuchenietrue, attackbossfaketrue;  // the fight panel and its way in

  void step();
  void OnClick();  // start boss 1
};

class kolotitbossa2 : public Component {
 public:
  using Component::Component;

  Obj shwatkasbossom, obuchenietrue, attackbossfaketrue;

  void OnClick();  // start boss 2, on the energy of kolotitbossa
};

template <>
struct Describe<kolotitbossa> : DescribeBase<kolotitbossa> {
  static constexpr std::string_view name = "kolotitbossa";
  static constexpr auto record = makeRecord<Self>("TV", "Tave", QF(energy));
  static constexpr std::array refs{QR(energyText), QR(shwatkasbossom), QR(obuchenietrue),
                                   QR(attackbossfaketrue)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<kolotitbossa2> : DescribeBase<kolotitbossa2> {
  static constexpr std::string_view name = "kolotitbossa2";
  static constexpr std::array refs{QR(shwatkasbossom), QR(obuchenietrue), QR(attackbossfaketrue)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
