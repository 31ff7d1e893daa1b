// The four abilities with cooldowns: super strike (timer), money spell (timer2), the third
// ability (timer3) and the strike series (timer4). A use applies the effect at once and starts
// the cooldown; while it cools down the real button is hidden and an inert copy shows the seconds
// left. One class for all four; the table holds their names and times, the extras their own
// members.
#pragma once
#include <array>

#include "boosts/components.hpp"
#include "core/component.hpp"

namespace quir {

// When the step keeps the copy up (and the real button hidden) while an ability cools down.
enum class KeepCopy {
  Never,
  WhileRunning,  // the run flag is 1 and more than 0.1 s are left
  Band,          // the cooldown time lies in [2, 90), whatever the run flag says
};

struct CooldownRow {
  std::string_view component, key, type;
  std::string_view run, cooldown, label, labelObject, realButton, copy;
  float firstCooldown;  // when created
  float afterUse;       // the cooldown time put back at the end of each cooldown
  KeepCopy keepCopy;
};

inline constexpr std::array<CooldownRow, 4> kCooldownAbilities{{
    {"timer", "AG", "AGave", "schet", "timeStart", "timerText", "tekstspelltime", "spellnofake",
     "spellfake", 25.0f, 25.0f, KeepCopy::Never},
    {"timer2", "AH", "AHave", "schet2", "timeStart2", "timerText2", "tekstspelltime2",
     "spellnofake2", "spellfake2", 40.0f, 120.0f, KeepCopy::WhileRunning},
    {"timer3", "AI", "AIave", "schet", "timeStartnew", "timerText", "tekstspelltime3",
     "spellnofake3", "spellfake3", 90.0f, 90.0f, KeepCopy::Band},
    {"timer4", "AII", "AIIave", "schet", "timeStartnew", "timerText", "tekstspelltime3",
     "spellnofake3", "spellfake3", 40.0f, 40.0f, KeepCopy::WhileRunning},
}};

// The members only some abilities have.
template <int N>
struct CooldownExtras {};
template <>
struct CooldownExtras<0> {
  Obj spell1anim1;   // played on use
  Obj spellmoney20;  // the player's vella
};
template <>
struct CooldownExtras<1> {
  Obj zorvexspell2;  // played on use
};
template <>
struct CooldownExtras<2> {
  float timeStartattack = 0.0f;  // 24 on use, counted down with the cooldown, read by nothing
};
template <>
struct CooldownExtras<3> {
  Obj zorvexspell2;              // played on use
  float timeStartattack = 5.0f;  // the series clock
  int32_t usewolk = 0;           // used at least once (the quest chain reads it)
};

template <int N>
class CooldownAbility : public Component, public CooldownExtras<N> {
 public:
  explicit CooldownAbility(World& w) : Component(w) {}
  static constexpr const CooldownRow& row = kCooldownAbilities[N];
  static constexpr bool kHasClock = N == 2 || N == 3;

  int32_t run = 0;
  float cooldown = row.firstCooldown;
  Obj label, labelObject, realButton, copy;

  void setup();
  void step();
  void OnClick();
  void PlayAudio(std::string_view clip)
    requires(N == 0)
  {
    playSound(clip);
  }

 private:
  void playSound(std::string_view clip);
  void applyEffect();
  void keepCopyUp();
};

template <int N>
struct Describe<CooldownAbility<N>> : DescribeBase<CooldownAbility<N>> {
  using Self = CooldownAbility<N>;
  static constexpr const CooldownRow& row = kCooldownAbilities[N];
  static constexpr std::string_view name = row.component;
  static constexpr auto record = [] {
    constexpr auto run = field<Self>(row.run, &Self::run);
    constexpr auto cooldown = field<Self>(row.cooldown, &Self::cooldown);
    if constexpr (N == 2)
      return makeRecord<Self>(row.key, row.type, run, cooldown,
                              field<Self>("timeStartattack", &Self::timeStartattack));
    else if constexpr (N == 3)
      return makeRecord<Self>(row.key, row.type, run, cooldown,
                              field<Self>("timeStartattack", &Self::timeStartattack),
                              field<Self>("usewolk", &Self::usewolk));
    else
      return makeRecord<Self>(row.key, row.type, run, cooldown);
  }();
  static constexpr auto refs = [] {
    constexpr auto label = ref<Self>(row.label, &Self::label);
    constexpr auto labelObject = ref<Self>(row.labelObject, &Self::labelObject);
    constexpr auto realButton = ref<Self>(row.realButton, &Self::realButton);
    constexpr auto copy = ref<Self>(row.copy, &Self::copy);
    if constexpr (N == 0)
      return std::array{label, labelObject, realButton, copy,
                        ref<Self>("spell1anim1", &Self::spell1anim1),
                        ref<Self>("spellmoney20", &Self::spellmoney20)};
    else if constexpr (N == 1 || N == 3)
      return std::array{label, labelObject, realButton, copy,
                        ref<Self>("zorvexspell2", &Self::zorvexspell2)};
    else
      return std::array{label, labelObject, realButton, copy};
  }();
  static constexpr auto handlers = [] {
    if constexpr (N == 0)
      return std::array{handler<Self>("OnClick", &Self::OnClick),
                        handler<Self>("PlayAudio", &Self::PlayAudio)};
    else
      return std::array{handler<Self>("OnClick", &Self::OnClick)};
  }();
};

}  // namespace quir
