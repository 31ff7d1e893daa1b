// The countdowns of the boss fights. A fight timer (one per boss) runs from the attack button;
// at 0 the fight is lost and the defeat panel shows, unless a kill stopped it first. An
// extra-time timer (one per boss panel) is the second chance a video offer opens after a lost
// fight: 10 seconds the first time, 5 every later time, and at its end it closes the fight panel.
#pragma once
#include <array>
#include <string_view>

#include "bosses/components.hpp"
#include "core/component.hpp"
#include "core/family.hpp"

namespace quir {

// Fight timers in boss order: boss 1, boss 2, the dragon fight; extra-time timers likewise. The
// dragon fight's timers also hold its loot panel, which none of their operations use.
struct FightTimerNames {
  std::string_view fight, extra;
  bool holdsLoot;
};
inline constexpr std::array<FightTimerNames, 3> kFightTimers{{
    {"boss1script", "boss2cript", false},
    {"boss3script", "boss4cript", false},
    {"boss5cript", "boss6cript", true},
}};
inline constexpr float kFightSeconds = 10.0f;
inline constexpr float kLaterExtraSeconds = 5.0f;

class FightTimerBase : public Component {
 public:
  float timeStartboss = kFightSeconds;
  int32_t schetboss = 0;  // the countdown runs

  Obj timerbossText;
  Obj attackboss, attackbossfake, spelldelete, timerfakeboss, proigrispanel;
  Obj bosslootik2hard;  // the dragon fight's only

  void setup();
  void step();
  void OnClick() { schetboss = 1; }  // the attack button

 protected:
  FightTimerBase(World& w, int /*boss*/) : Component(w) {}

 private:
  void loseFight();
};

class ExtraTimerBase : public Component {
 public:
  float timeStartboss2 = kFightSeconds;
  int32_t schetboss2 = 0;

  Obj timerbossText2;
  Obj attackboss2, attackbossfake2, spelldelete2, timerfakeboss2, bossbattle2;
  Obj wsesishlowremya, bossbattle1;  // held, used by no operation
  Obj bosslootik2hard;               // the dragon fight's only

  void setup();
  void step();
  void OnClick() { schetboss2 = 1; }

 protected:
  ExtraTimerBase(World& w, int /*boss*/) : Component(w) {}

 private:
  void endExtraTime();
};

template <int N>
struct Describe<FightTimer<N>> : DescribeBase<FightTimer<N>> {
  using Self = FightTimer<N>;
  static constexpr std::string_view name = kFightTimers[N].fight;
  static constexpr std::array fields{QF(timeStartboss), QF(schetboss)};
  static constexpr auto refs = [] {
    const std::array common{QR(timerbossText), QR(attackboss),    QR(attackbossfake),
                            QR(spelldelete),   QR(timerfakeboss), QR(proigrispanel)};
    if constexpr (kFightTimers[N].holdsLoot)
      return concat(common, std::array{QR(bosslootik2hard)});
    else
      return common;
  }();
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<ExtraTimer<N>> : DescribeBase<ExtraTimer<N>> {
  using Self = ExtraTimer<N>;
  static constexpr std::string_view name = kFightTimers[N].extra;
  static constexpr std::array fields{QF(timeStartboss2), QF(schetboss2)};
  static constexpr auto refs = [] {
    const std::array common{QR(timerbossText2),  QR(attackboss2),    QR(attackbossfake2),
                            QR(spelldelete2),    QR(timerfakeboss2), QR(bossbattle2),
                            QR(wsesishlowremya), QR(bossbattle1)};
    if constexpr (kFightTimers[N].holdsLoot)
      return concat(common, std::array{QR(bosslootik2hard)});
    else
      return common;
  }();
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
