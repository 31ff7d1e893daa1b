// The click bosses: boss 1 and boss 2 (started with boss energy at the chosen difficulty) and the
// dragon fight. A tap takes the tap damage off the boss; the kill is found at the next step, pays,
// shows the loot panel, marks the kill for the chapter quests, stops the fight timer and puts the
// boss back at full health. Two reset buttons give boss 1 and boss 2 their full health again.
#pragma once
#include <array>
#include <string_view>

#include "bosses/components.hpp"
#include "core/component.hpp"
#include "core/family.hpp"

namespace quir {

struct RegularBossNames {
  std::string_view component, hardLoot, energyDraw, reset;
};
inline constexpr std::array<RegularBossNames, 2> kRegularBossNames{{
    {"clickboss1", "bosslootik1hard", "randomenergy", "reloadhp"},
    {"clickboss2", "bosslootik2hard", "randomenergy1", "reloadhp2"},
}};

class RegularBossBase : public Component {
 public:
  int32_t scoreboss;
  int32_t energyDraw = 0;  // the last energy draw, 1 to 9

  Obj scorebossText;
  Obj bosslootik1;  // the loot panel of a normal kill
  Obj hardLoot;     // the loot panel of a hard kill
  Obj bossbattle11;  // the boss, hidden at the kill

  void setup() { restoreHealth(); }
  void step();
  void OnClick();  // the tap

  void restoreHealth();  // full health for the current difficulty

 protected:
  RegularBossBase(World& w, int boss);

 private:
  void kill();
  void drawEnergy();

  int boss_;
};


class ResetHealthBase : public Component {
 public:
  void OnClick();

 protected:
  ResetHealthBase(World& w, int boss) : Component(w), boss_(boss) {}

 private:
  int boss_;
};

// The dragon fight: started by kolotitboss3, pays gems, whatever the difficulty.
class clickboss3 : public Component {
 public:
  using Component::Component;

  int32_t scoreboss3 = 6500000;
  int32_t randomaxe = 0, randomenergy1 = 0, radnomalmas = 0;  // held, used by no operation

  Obj scorebossText;
  Obj bossbattle11;
  Obj bosslootik2hard;  // its loot panel
  Obj bosslootik1, clicker1, clicker2;  // held, used by no operation

  void setup();
  void step();
  void OnClick();  // the tap, with any number of fingers
};

template <int N>
struct Describe<RegularBoss<N>> : DescribeBase<RegularBoss<N>> {
  using Self = RegularBoss<N>;
  static constexpr const RegularBossNames& names = kRegularBossNames[N];
  static constexpr std::string_view name = names.component;
  static constexpr std::array fields{QF(scoreboss), field<Self>(names.energyDraw, &Self::energyDraw)};
  static constexpr std::array refs{QR(scorebossText), QR(bosslootik1),
                                   ref<Self>(names.hardLoot, &Self::hardLoot), QR(bossbattle11)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<ResetHealth<N>> : DescribeBase<ResetHealth<N>> {
  using Self = ResetHealth<N>;
  static constexpr std::string_view name = kRegularBossNames[N].reset;
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<clickboss3> : DescribeBase<clickboss3> {
  static constexpr std::string_view name = "clickboss3";
  static constexpr std::array fields{QF(scoreboss3), QF(randomaxe), QF(randomenergy1),
                                     QF(radnomalmas)};
  static constexpr std::array refs{QR(scorebossText), QR(bossbattle11), QR(bosslootik2hard),
                                   QR(bosslootik1),   QR(clicker1),     QR(clicker2)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
