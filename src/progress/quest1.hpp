// The quest chain: fourteen quests, one active at a time. One tap of the check button completes
// the active quest and every following one whose condition already holds.
#pragma once
#include "core/component.hpp"

namespace quir {

class quest1 : public Component {
 public:
  using Component::Component;

  int32_t tek_quest = 1;  // the active quest, 1 to 14; 15 once the chain is finished
  int32_t blue_crystall = 0;
  int32_t killtoxic = 0;  // quest 2: a click boss has been beaten
  int32_t casinoate = 0;  // quest 8: raised by the casino's 10000-vella table

  // The panels of quests 1 to 14 in this order (`soon` is quest 11's).
  Obj quest_one, quest_two, quest_tthree, quest_fo, quest_five, quest_six, quest_seven, quest_ate,
      quest_nine, quest_ten, soon, quest_odinad, quest_dwenad, quest_trenad;
  Obj bluecountt;
  Obj questanim, rouletanim;

  void step();
  void OnClick();

 private:
  void refreshPanels();
};

template <>
struct Describe<quest1> : DescribeBase<quest1> {
  static constexpr std::string_view name = "quest1";
  static constexpr auto record = makeRecord<Self>("QUEST", "Questave", QF(tek_quest),
                                                  QF(blue_crystall), QF(killtoxic), QF(casinoate));
  static constexpr std::array refs{
      QR(quest_one),  QR(quest_two),    QR(quest_tthree), QR(quest_fo),     QR(quest_five),
      QR(quest_six),  QR(quest_seven),  QR(quest_ate),    QR(quest_nine),   QR(quest_ten),
      QR(soon),       QR(quest_odinad), QR(quest_dwenad), QR(quest_trenad), QR(bluecountt),
      QR(questanim),  QR(rouletanim)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
