// The arena keeps entries (Game.battlewhod, earned every 3 levels), mana (earned by a video, lost
// at a restart) and a damage level bought with 4 mana. No rule fights an arena battle yet.
#pragma once
#include "core/component.hpp"

namespace quir {

inline constexpr int32_t kArenaLevelMana = 4;

class gogoaren : public Component {
 public:
  using Component::Component;

  int32_t arenadmg = 1;
  int32_t warenadmg = 1;  // changed by no operation
  int32_t scheto = 0;     // changed by no operation
  float timeStart = 1.0f;  // changed by no operation
  int32_t ten = 10;       // changed by no operation
  int32_t battle_token = 0;  // mana, not saved

  Obj battlewhodtext, arenadmgtext, battletokentext;  // no operation sets them

  void OnClick() {}  // the battle button: no arena battle is defined
};

class arendmgup : public Component {
 public:
  using Component::Component;
  void OnClick();
};

template <>
struct Describe<gogoaren> : DescribeBase<gogoaren> {
  static constexpr std::string_view name = "gogoaren";
  static constexpr auto record =
      makeRecord<Self>("ARENAONEE", "Arenaonavee", QF(arenadmg), QF(warenadmg), QF(scheto), QF(ten));
  static constexpr std::array fields{QF(timeStart), QF(battle_token)};
  static constexpr std::array refs{QR(battlewhodtext), QR(arenadmgtext), QR(battletokentext)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<arendmgup> : DescribeBase<arendmgup> {
  static constexpr std::string_view name = "arendmgup";
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
