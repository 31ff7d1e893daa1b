/*
 * Runs one press of prayers two, three and four: the button's index picks its table of roll
 * ranges, and pray() takes payment, rolls and records the win in the shared roster.
 */
#include "heroes/prayers.hpp"

#include "core/world.hpp"
#include "heroes/prayer.hpp"

namespace quir {

namespace {

using B = PrayerButton;

// No outcome below sets hideOnMiss, so this list alone clears the previous press's result; an
// object left out would stay on screen after a later roll.
constexpr std::array<Obj B::*, 10> kHiddenFirst{
    &B::wendral1, &B::wendral2,        &B::wendral3,       &B::wendral4,        &B::rareWon,
    &B::rareUnlocked, &B::firstCommonWon, &B::secondCommonWon, &B::topWon, &B::topUnlocked};

// A roll of 96 wins Pimsy in prayer two and nothing in prayers three and four.
constexpr std::array<std::array<PrayerOutcome<B>, 4>, 3> kOutcomes{{
    {{{1, 18, Halvra, &B::wendral4, &B::rareWon, &B::rareUnlocked},
      {19, 55, Seffa, &B::wendral2, &B::firstCommonWon, nullptr},
      {56, 95, Ilvane, &B::wendral3, &B::secondCommonWon, nullptr},
      {96, 100, Pimsy, &B::wendral4, &B::topWon, &B::topUnlocked}}},
    {{{1, 18, Tindra, &B::wendral4, &B::rareWon, &B::rareUnlocked},
      {19, 55, Wendral, &B::wendral2, &B::firstCommonWon, nullptr},
      {56, 95, Nerith, &B::wendral3, &B::secondCommonWon, nullptr},
      {97, 100, Corvel, &B::wendral1, &B::topWon, &B::topUnlocked}}},
    {{{1, 18, Bressa, &B::wendral4, &B::rareWon, &B::rareUnlocked},
      {19, 55, Seffa, &B::wendral2, &B::firstCommonWon, nullptr},
      {56, 95, Nerith, &B::wendral3, &B::secondCommonWon, nullptr},
      {97, 100, Orlith, &B::wendral1, &B::topWon, &B::topUnlocked}}},
}};

}  // namespace

void PrayerButton::OnClick() {
  // Holds references in PrayerParts' member order, so the payment and the win land directly in the
  // shared state.
  const PrayerParts parts{player(hub), hub.get<molitwaone>(), storyState(hub), hub.get<ac1>(),
                          hub.random()};
  // prayer_ must be 0 to 2, as the lookup is unchecked. With index 0, a roll of 60 falls in 56 to
  // 95: Ilvane gains a soul and randommol returns to 0.
  pray(parts, static_cast<B&>(*this), randommol, tavikwendral, kHiddenFirst, kOutcomes[prayer_]);
}

}  // namespace quir
