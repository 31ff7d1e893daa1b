// One prayer press, shared by the four prayer buttons: pay 25 crystals, roll 1 to 100 and win a
// copy of the hero whose range holds the roll. A common hero's copy adds a soul; a rare hero's
// first copy unlocks it instead, later copies add souls.
#pragma once
#include <array>

#include "core/player.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/roster.hpp"
#include "platform/random.hpp"
#include "progress/achievements.hpp"

namespace quir {

inline constexpr int32_t kPrayerPrice = 25;
inline constexpr int32_t kPrayerStoryStep = 18;  // the story step that asks for a prayer

// One range of the roll, with the objects that show its result on the prayer component C.
template <class C>
struct PrayerOutcome {
  int32_t lo, hi;
  HeroId hero;
  Obj C::*splash;
  Obj C::*soulWon;
  Obj C::*unlocked;  // rare heroes only
  // Prayer one hides a common hero's splash and soul object when the roll is not theirs.
  bool hideOnMiss = false;
};

struct PrayerParts {
  Player& player;
  molitwaone& roster;
  Story& story;
  ac1& achievements;
  Random& random;
};

namespace detail {

template <class C>
void winCopy(const PrayerParts& p, C& self, int32_t& roll, const PrayerOutcome<C>& o) {
  const Hero& h = kHeroes[o.hero];
  molitwaone& r = p.roster;
  (self.*o.splash).show();
  if (!h.rare) {
    sat::addTo(r.souls[o.hero], 1);
    roll = 0;
    (self.*o.soulWon).show();
    return;
  }
  // A stored owned flag other than 0 or 1 wins neither a soul nor the hero.
  const int32_t owned = r.owned[o.hero];
  if (owned == 1) {
    sat::addTo(r.souls[o.hero], 1);
    roll = 0;
    (self.*o.soulWon).show();
  } else {
    (self.*o.soulWon).hide();
  }
  if (owned == 0) {
    r.premium.owned[static_cast<size_t>(h.premium)] = 1;
    r.owned[o.hero] = 1;
    roll = 0;
    (self.*o.unlocked).show();
  } else {
    (self.*o.unlocked).hide();
  }
}

}  // namespace detail

// The objects of hiddenFirst are hidden whether or not the press is paid for.
template <class C, size_t H, size_t R>
void pray(const PrayerParts& p, C& self, int32_t& roll, const Obj& animation,
          const std::array<Obj C::*, H>& hiddenFirst,
          const std::array<PrayerOutcome<C>, R>& outcomes) {
  for (Obj C::*o : hiddenFirst) (self.*o).hide();
  if (p.player.crystall < kPrayerPrice) return;
  sat::addTo(p.achievements.ach1prisiw, 1);
  sat::subFrom(p.player.crystall, kPrayerPrice);
  animation.play("tavikwendral");
  if (p.story.step == kPrayerStoryStep) p.story.prayedStep18 = 1;
  roll = p.random.range(1, 100);
  // A win sets the roll to 0, so no later range matches: one hero per press at most.
  for (const PrayerOutcome<C>& o : outcomes) {
    if (roll >= o.lo && roll <= o.hi) {
      detail::winCopy(p, self, roll, o);
    } else if (o.hideOnMiss) {
      (self.*o.splash).hide();
      (self.*o.soulWon).hide();
    }
  }
}

}  // namespace quir
