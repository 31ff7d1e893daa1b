// The four abilities with cooldowns: super strike (timer), money spell (timer2), the third
// ability (timer3) and the strike series (timer4). A use applies the effect at once and starts
// the cooldown; while it cools down the real button is hidden and an inert copy shows the seconds
// left. One base holds the cooldown, the table their names and times; each ability is a small
// class of its own effect and members.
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

class CooldownAbility : public Component {
 public:
  int32_t run = 0;
  float cooldown;
  Obj label, labelObject, realButton, copy;

  void setup();

 protected:
  CooldownAbility(World& w, int n)
      : Component(w), cooldown(kCooldownAbilities[n].firstCooldown), ability_(n) {}
  const CooldownRow& row() const { return kCooldownAbilities[ability_]; }
  // One step of the cooldown; true when it ran.
  bool coolDown();
  // After the effect; the cooldown is not checked: the real button is hidden while it runs.
  void startCooldown();

 private:
  void keepCopyUp();

  int ability_;
};

class SuperStrike final : public CooldownAbility {
 public:
  static constexpr int kRow = 0;
  explicit SuperStrike(World& w) : CooldownAbility(w, kRow) {}

  Obj spell1anim1;   // played on use
  Obj spellmoney20;  // the player's vella

  void step();
  void OnClick();
  void PlayAudio(std::string_view clip);
};

class MoneySpell final : public CooldownAbility {
 public:
  static constexpr int kRow = 1;
  explicit MoneySpell(World& w) : CooldownAbility(w, kRow) {}

  Obj zorvexspell2;  // played on use

  void step() { coolDown(); }
  void OnClick();
};

class ThirdAbility final : public CooldownAbility {
 public:
  static constexpr int kRow = 2;
  explicit ThirdAbility(World& w) : CooldownAbility(w, kRow) {}

  float timeStartattack = 0.0f;  // 24 on use, counted down with the cooldown, read by nothing

  void step();
  void OnClick();
};

class StrikeSeries final : public CooldownAbility {
 public:
  static constexpr int kRow = 3;
  explicit StrikeSeries(World& w) : CooldownAbility(w, kRow) {}

  Obj zorvexspell2;              // played on use
  float timeStartattack = 5.0f;  // the series clock
  int32_t usewolk = 0;           // used at least once (the quest chain reads it)

  void step();
  void OnClick();
};

// What every ability with a cooldown declares, under its row's names.
template <class C>
struct CooldownDescribe : DescribeBase<C> {
  using Self = C;
  static constexpr const CooldownRow& row = kCooldownAbilities[C::kRow];
  static constexpr std::string_view name = row.component;
  static constexpr std::array kMembers{field<Self>(row.run, &Self::run),
                                       field<Self>(row.cooldown, &Self::cooldown)};
  static constexpr std::array kRefs{
      ref<Self>(row.label, &Self::label), ref<Self>(row.labelObject, &Self::labelObject),
      ref<Self>(row.realButton, &Self::realButton), ref<Self>(row.copy, &Self::copy)};
  template <size_t N>
  static constexpr RecordSpec<Self, N + 2> recordWith(const std::array<Field<Self>, N>& extra) {
    return {row.key, row.type, concat(kMembers, extra)};
  }
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<SuperStrike> : CooldownDescribe<SuperStrike> {
  static constexpr auto record = recordWith(std::array<Field<Self>, 0>{});
  static constexpr auto refs = concat(kRefs, std::array{QR(spell1anim1), QR(spellmoney20)});
  static constexpr std::array handlers{QH(OnClick), QH(PlayAudio)};
};
template <>
struct Describe<MoneySpell> : CooldownDescribe<MoneySpell> {
  static constexpr auto record = recordWith(std::array<Field<Self>, 0>{});
  static constexpr auto refs = concat(kRefs, std::array{QR(zorvexspell2)});
};
template <>
struct Describe<ThirdAbility> : CooldownDescribe<ThirdAbility> {
  static constexpr auto record = recordWith(std::array{QF(timeStartattack)});
  static constexpr auto refs = kRefs;
};
template <>
struct Describe<StrikeSeries> : CooldownDescribe<StrikeSeries> {
  static constexpr auto record = recordWith(std::array{QF(timeStartattack), QF(usewolk)});
  static constexpr auto refs = concat(kRefs, std::array{QR(zorvexspell2)});
};

}  // namespace quir
