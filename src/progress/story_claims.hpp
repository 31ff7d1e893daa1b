// The claims of the story's steps 1 to 27: each checks its step's goal and, when it is met, pays
// crystals (and usually vella) and moves the story to the next step. Nothing is taken from the
// player. Step 25 is claimed by entering the riddle's answer instead of pressing a button.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "progress/components.hpp"
#include "progress/story.hpp"

namespace quir {

// What a step's goal looks at.
enum class StoryCount : int8_t {
  None,
  StepOneKills,   // molitwaone.questonepoyawkills
  Money,          // Game.money
  Level,          // Game.level
  Damage,         // Game.damage
  ClickBoss1,     // molitwaone.cubdead
  ClickBoss2,     // molitwaone.cubdead2
  ClickBoss1Hard, // molitwaone.cubdead3
  ClickBoss2Hard, // molitwaone.cubdead4
  FindStep5,      // molitwaone.spastavik
  FindStep8,      // molitwaone.spasprawa
  FindStep15,     // molitwaone.spasenerg
  KillsStep17,    // molitwaone.mobkilss17
  KillsStep23,    // molitwaone.mobkilss23
  PrayerStep18,   // molitwaone.sdelanamolitwa
  HeroRaised,     // molitwaone.powup
  EnergyFound,    // molitwaone.gotowoenerg
  DragonDead,     // molitwaone.skorrathdead
  SuperStrike,    // spellbuy1.levelsuperudar
  Item9,          // buy9.levelitem9
  Item10,         // buy10.levelitem10
  Skin2,          // sprite2buy.skin2active
};

struct StoryGoal {
  StoryCount count = StoryCount::None;  // None: always met
  int32_t target = 0;
  bool exactly = false;  // the count must equal the target rather than reach it
};

struct StoryStep {
  int32_t step;
  std::string_view component;
  StoryGoal goal, alsoGoal;  // both must hold
  int32_t crystals, vella;
  std::string_view ownPanel, nextPanel;
};

namespace story {
using enum StoryCount;
inline constexpr std::array<StoryStep, 27> kSteps{{
    {1, "aquestone", {StepOneKills, 30, true}, {}, 5, 0, "questperwi", "questwtoroi"},
    {2, "aquesttwo", {Money, 450}, {}, 3, 75, "questwtoroi", "questtreti"},
    {3, "aquestthree", {Level, 20}, {}, 5, 200, "questtreti", "questchetwerti"},
    {4, "aquestfo", {ClickBoss1, 1}, {}, 10, 300, "questchetwerti", "questpuati"},
    {5, "aquestfive", {FindStep5, 1}, {}, 4, 250, "questpyati", "questsestoi"},
    {6, "aquestsix", {Damage, 300}, {}, 4, 550, "questsix", "questseven"},
    {7, "aquestseven", {Level, 95}, {}, 20, 1000, "questseven", "questate"},
    {8, "aquestate", {FindStep8, 1}, {}, 3, 0, "questate", "questnine"},
    {9, "aquestnine", {ClickBoss2, 1}, {}, 3, 900, "questnine", "questten"},
    {10, "aquestten", {Money, 0}, {}, 2, 400, "questten", "quest11"},
    {11, "aquest11", {SuperStrike, 15}, {}, 5, 500, "quest11", "quest12"},
    {12, "aquest12", {Item9, 1}, {}, 5, 3000, "quest12", "quest13"},
    {13, "aquest13", {Skin2, 1}, {}, 6, 3000, "quest13", "quest14"},
    {14, "aquest14", {Level, 194}, {}, 20, 8000, "quest14", "quest15"},
    {15, "aquest15", {FindStep15, 1, true}, {}, 5, 0, "quest15", "quest16"},
    {16, "aquest16", {ClickBoss1Hard, 1, true}, {}, 4, 4500, "quest16", "quest17"},
    {17, "aquest17", {Item10, 1}, {KillsStep17, 40}, 7, 3000, "quest17", "quest18"},
    {18, "aquest18", {PrayerStep18, 1}, {}, 3, 2222, "quest18", "quest19"},
    {19, "aquest19", {HeroRaised, 1}, {}, 8, 4000, "quest19", "quest20"},
    {20, "aquest20", {Damage, 3333}, {}, 10, 3000, "quest20", "quest21"},
    {21, "aquest21", {Level, 295}, {}, 20, 8000, "quest21", "quest22"},
    {22, "aquest22", {EnergyFound, 1}, {}, 7, 0, "quest22", "quest23"},
    {23, "aquest23", {KillsStep23, 41}, {}, 8, 10000, "quest23", "quest24"},
    {24, "aquest24", {ClickBoss2Hard, 2}, {}, 10, 15000, "quest24", "quest25"},
    {25, "aquest25", {}, {}, 10, 0, "quest25", "quest26"},  // the answer "42", see aquest25
    {26, "aquest26", {Level, 360}, {}, 8, 0, "quest26", "quest27"},
    {27, "aquest27", {DragonDead, 1}, {}, 25, 11111, "quest27", "quest28"},
}};

// Pays step `step` and moves the story on, if the story is at that step and its goal is met.
void claim(World& w, int32_t step, bool goalMet, const Obj& own, const Obj& next);
bool goalMet(World& w, int32_t step);
// A step's panel is hidden whenever the story is elsewhere; it is shown only by the claim before.
void watch(World& w, int32_t step, const Obj& own);
}  // namespace story

class StoryClaimBase : public Component {
 public:
  Obj own, next;  // named after the step's panels in the table

  void OnClick() { story::claim(hub, step_, story::goalMet(hub, step_), own, next); }
  void step() { story::watch(hub, step_, own); }

 protected:
  StoryClaimBase(World& w, int step) : Component(w), step_(step) {}

 private:
  int32_t step_;  // 1 to 27
};

template <int N>
struct Describe<StoryClaim<N>> : DescribeBase<StoryClaim<N>> {
  using Self = StoryClaim<N>;
  static constexpr const StoryStep& row = story::kSteps[N - 1];
  static constexpr std::string_view name = row.component;
  static constexpr std::array refs{ref<Self>(row.ownPanel, &Self::own),
                                   ref<Self>(row.nextPanel, &Self::next)};
  static constexpr std::array handlers{QH(OnClick)};
};

// Step 25: the riddle's answer is typed into `mainInputField`; the end of the edit claims. The
// one claim with a class of its own also keeps the story's state.
class aquest25 : public Component {
 public:
  using Component::Component;
  Story story;
  Obj quest25, quest26;
  Obj mainInputField;
  Obj inputfield;

  void LockInput(std::string_view text);
  void step() { story::watch(hub, 25, quest25); }
};

template <>
struct Describe<aquest25> : DescribeBase<aquest25> {
  static constexpr std::string_view name = "aquest25";
  static constexpr std::array refs{QR(quest25), QR(quest26), QR(mainInputField), QR(inputfield)};
  static constexpr std::array handlers{QH(LockInput)};
};

}  // namespace quir
