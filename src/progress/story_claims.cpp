/*
 * Decides whether a story step's goal is reached, pays its reward and moves the story on. goalMet
 * looks up the step's row and compares up to two counters, gathered from the story, the player and
 * other components; claim takes that verdict as a flag, so the typed answer of step 25 can pass
 * through the same payment. The current step number is the shared state that claim advances and
 * watch follows.
 */
#include "progress/story_claims.hpp"

#include "boosts/abilities.hpp"
#include "core/player.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace story {

namespace {

// Rows are found by index as step - 1, so a missing or swapped row would pay the wrong reward; the
// assertion below turns that into a build error.
constexpr bool stepsInOrder() {
  for (size_t i = 0; i < kSteps.size(); ++i)
    if (kSteps[i].step != static_cast<int32_t>(i) + 1) return false;
  return true;
}
static_assert(stepsInOrder());

int32_t read(World& w, StoryCount c) {
  const Story& m = storyState(w);
  const Player& g = player(w);
  switch (c) {
    case None: return 0;
    case StepOneKills: return m.stepOneKills;
    case Money: return g.money;
    case Level: return g.level;
    case Damage: return g.damage;
    case ClickBoss1: return m.clickBoss1Kills;
    case ClickBoss2: return m.clickBoss2Kills;
    case ClickBoss1Hard: return m.clickBoss1HardKills;
    case ClickBoss2Hard: return m.clickBoss2HardKills;
    case FindStep5: return m.foundStep5;
    case FindStep8: return m.foundStep8;
    case FindStep15: return m.foundStep15;
    case KillsStep17: return m.killsStep17;
    case KillsStep23: return m.killsStep23;
    case PrayerStep18: return m.prayedStep18;
    case HeroRaised: return m.heroRaised;
    case EnergyFound: return m.energyFound;
    case DragonDead: return w.get<molitwaone>().skorrathdead;
    case SuperStrike: return w.get<spellbuy1>().levelsuperudar;
    case Item9: return w.get<buy9>().level;
    case Item10: return w.get<buy10>().level;
    case Skin2: return w.get<sprite2buy>().skin2active;
  }
  return 0;
}

bool holds(World& w, const StoryGoal& g) {
  // An unused goal counts as met, so a step with a single goal is decided by that goal alone.
  if (g.count == None) return true;
  const int32_t v = read(w, g.count);
  // With a target of 2, a count of 3 passes the usual test but fails an exact one.
  return g.exactly ? v == g.target : v >= g.target;
}

}  // namespace

bool goalMet(World& w, int32_t step) {
  // Guards the index below: step 0 or a step past the last row is simply not met.
  if (step < 1 || step > static_cast<int32_t>(kSteps.size())) return false;
  const StoryStep& s = kSteps[step - 1];
  return holds(w, s.goal) && holds(w, s.alsoGoal);
}

void claim(World& w, int32_t step, bool met, const Obj& own, const Obj& next) {
  Story& m = storyState(w);
  // Once a claim has advanced the story, a repeated tap finds another step number here and pays
  // nothing.
  if (m.step != step || !met) return;
  const StoryStep& s = kSteps[step - 1];
  Player& g = player(w);
  own.hide();
  next.show();
  sat::addTo(g.crystall, s.crystals);
  sat::addTo(g.money, s.vella);
  m.step = step + 1;
}

// Only hides; showing the next step's object is left to claim.
void watch(World& w, int32_t step, const Obj& own) {
  if (storyState(w).step != step) own.hide();
}

}  // namespace story

Story& storyState(World& w) { return w.get<aquest25>().story; }

// Compared byte for byte: no trimming and no case folding, so "42 " or a look-alike digit is
// simply a wrong answer.
void aquest25::LockInput(std::string_view text) {
  story::claim(hub, 25, text == "42", quest25, quest26);
}

}  // namespace quir
