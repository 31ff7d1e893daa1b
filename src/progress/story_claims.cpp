#include "progress/story_claims.hpp"

#include "boosts/abilities.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace story {

namespace {

constexpr bool stepsInOrder() {
  for (size_t i = 0; i < kSteps.size(); ++i)
    if (kSteps[i].step != static_cast<int32_t>(i) + 1) return false;
  return true;
}
static_assert(stepsInOrder());

int32_t read(World& w, StoryCount c) {
  const molitwaone& m = w.get<molitwaone>();
  const Game& g = w.get<Game>();
  switch (c) {
    case None: return 0;
    case StepOneKills: return m.questonepoyawkills;
    case Money: return g.money;
    case Level: return g.level;
    case Damage: return g.damage;
    case ClickBoss1: return m.cubdead;
    case ClickBoss2: return m.cubdead2;
    case ClickBoss1Hard: return m.cubdead3;
    case ClickBoss2Hard: return m.cubdead4;
    case FindStep5: return m.spastavik;
    case FindStep8: return m.spasprawa;
    case FindStep15: return m.spasenerg;
    case KillsStep17: return m.mobkilss17;
    case KillsStep23: return m.mobkilss23;
    case PrayerStep18: return m.sdelanamolitwa;
    case HeroRaised: return m.powup;
    case EnergyFound: return m.gotowoenerg;
    case DragonDead: return m.skorrathdead;
    case SuperStrike: return w.get<spellbuy1>().levelsuperudar;
    case Item9: return w.get<buy9>().level;
    case Item10: return w.get<buy10>().level;
    case Skin2: return w.get<sprite2buy>().skin2active;
  }
  return 0;
}

bool holds(World& w, const StoryGoal& g) {
  if (g.count == None) return true;
  const int32_t v = read(w, g.count);
  return g.exactly ? v == g.target : v >= g.target;
}

}  // namespace

bool goalMet(World& w, int32_t step) {
  if (step < 1 || step > static_cast<int32_t>(kSteps.size())) return false;
  const StoryStep& s = kSteps[step - 1];
  return holds(w, s.goal) && holds(w, s.alsoGoal);
}

void claim(World& w, int32_t step, bool met, const Obj& own, const Obj& next) {
  molitwaone& m = w.get<molitwaone>();
  if (m.questseychas != step || !met) return;
  const StoryStep& s = kSteps[step - 1];
  Game& g = w.get<Game>();
  own.hide();
  next.show();
  sat::addTo(g.crystall, s.crystals);
  sat::addTo(g.money, s.vella);
  m.questseychas = step + 1;
}

void watch(World& w, int32_t step, const Obj& own) {
  if (w.get<molitwaone>().questseychas != step) own.hide();
}

}  // namespace story

// Compared byte for byte: no trimming and no case folding, so "42 " or a look-alike digit is
// simply a wrong answer.
void aquest25::LockInput(std::string_view text) {
  story::claim(hub, 25, text == "42", quest25, quest26);
}

}  // namespace quir
