// The difficulty switch of the regular bosses: normal (0) or hard (1). It decides what a start
// costs, the boss's health, the kill reward and which captions the boss screen shows.
#pragma once
#include "core/component.hpp"

namespace quir {

class bossslos : public Component {
 public:
  using Component::Component;

  int32_t slos = 0;

  // Health and energy-cost captions of boss 1 and boss 2, normal and hard.
  Obj bosshptoxicText, bosshptoxicText2, bosshptoxic_hardText, bosshptoxic_hardText2;
  Obj textenergybossold, textenergyboss2old, textenergyboss, textenergyboss2;

  void step();
  void OnClick();  // hard
};

class bossslos2 : public Component {
 public:
  using Component::Component;
  void OnClick();  // back to normal
};

template <>
struct Describe<bossslos> : DescribeBase<bossslos> {
  static constexpr std::string_view name = "bossslos";
  static constexpr auto record = makeRecord<Self>("DV", "Dave", QF(slos));
  static constexpr std::array refs{QR(bosshptoxicText),      QR(bosshptoxicText2),
                                   QR(bosshptoxic_hardText), QR(bosshptoxic_hardText2),
                                   QR(textenergybossold),    QR(textenergyboss2old),
                                   QR(textenergyboss),       QR(textenergyboss2)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<bossslos2> : DescribeBase<bossslos2> {
  static constexpr std::string_view name = "bossslos2";
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
