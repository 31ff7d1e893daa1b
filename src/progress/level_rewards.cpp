/*
 * Turns the player level into rewards on two tracks that share one set of table-driven helpers.
 * Each step marks reached, unpaid levels as pending; a payment then clears the pending flag and
 * raises the paid one, so a level pays once. Standard levels with a mark wait for OnClick and
 * those without are paid within the step, while the premium track pays only on a click and does
 * nothing unless Vardun is owned.
 */
#include "progress/level_rewards.hpp"

#include "boosts/ad_offers.hpp"
#include "bosses/kolotitbossa.hpp"
#include "core/player.hpp"
#include "core/world.hpp"
#include "heroes/premium_heroes.hpp"

namespace quir {

namespace {

struct Reward {
  int32_t commonChests = 0, eliteChests = 0, energy = 0, damage = 0, potions = 0, crystals = 0;
  bool skin4 = false;  // the level-5 skin of the standard track
};

// Member pointers tie a row to the flags of its own track, which lets the same templates serve
// both components.
template <class T>
struct RewardLevel {
  int32_t level;
  int32_t T::*pending;
  int32_t T::*paid;
  Reward reward;
  Obj T::*mark = nullptr;  // the paid mark; levels without one are paid automatically
};

// Rows must stay in ascending level order, because markPending stops at the first level above the
// player's.
constexpr RewardLevel<lvl2rew> kStandard[] = {
    {2, &lvl2rew::lvl2reward, &lvl2rew::wsyalli, {.commonChests = 3}, &lvl2rew::galka2lvlgreen},
    {3, &lvl2rew::lvl3reward, &lvl2rew::wsyalli3, {.energy = 4}, &lvl2rew::galka3lvlgreen},
    {4, &lvl2rew::lvl4reward, &lvl2rew::wsyalli4, {.eliteChests = 1}, &lvl2rew::galka4lvlgreen},
    {5, &lvl2rew::lvl5reward, &lvl2rew::wsyalli5, {.damage = 150, .skin4 = true},
     &lvl2rew::green_galka5},
    {6, &lvl2rew::lvl6reward, &lvl2rew::wsyalli6, {.potions = 10}, &lvl2rew::galka6lvlgreen},
    {8, &lvl2rew::lvl8reward, &lvl2rew::wsyalli8, {.eliteChests = 4}, &lvl2rew::galka8lvlgreen},
    {10, &lvl2rew::lvl10reward, &lvl2rew::wsyalli10, {.commonChests = 3}},
    {12, &lvl2rew::lvl12reward, &lvl2rew::wsyalli12, {.energy = 4}},
    {14, &lvl2rew::lvl14reward, &lvl2rew::wsyalli14, {.eliteChests = 1}},
    {16, &lvl2rew::lvl16reward, &lvl2rew::wsyalli16, {.eliteChests = 1}},
    {18, &lvl2rew::lvl18reward, &lvl2rew::wsyalli18, {.eliteChests = 1}},
    {20, &lvl2rew::lvl20reward, &lvl2rew::wsyalli20, {.eliteChests = 1}},
};

// Each row needs a mark: the premium OnClick shows it without a null test, and no premium level is
// paid automatically.
constexpr RewardLevel<lvl2prem> kPremium[] = {
    {2, &lvl2prem::lvl2rewardpr, &lvl2prem::wsyallipr, {.eliteChests = 2},
     &lvl2prem::galka2lvlgreen},
    {3, &lvl2prem::lvl3rewardpr, &lvl2prem::wsyalli3pr, {.energy = 4}, &lvl2prem::galka3lvlgreen},
    {4, &lvl2prem::lvl4rewardpr, &lvl2prem::wsyalli4pr, {.eliteChests = 3},
     &lvl2prem::galka4lvlgreen},
    {5, &lvl2prem::lvl5rewardpr, &lvl2prem::wsyalli5pr, {.eliteChests = 1, .crystals = 50},
     &lvl2prem::green_galka5},
    {6, &lvl2prem::lvl6rewardpr, &lvl2prem::wsyalli6pr, {.potions = 10},
     &lvl2prem::galka6lvlgreen},
    {8, &lvl2prem::lvl8rewardpr, &lvl2prem::wsyalli8pr, {.eliteChests = 4},
     &lvl2prem::galka8lvlgreen},
};

constexpr int32_t kSkinLevel = 5;

// Checks no flags itself, so calling it outside payIfPending would pay a level again.
void pay(World& w, const Reward& r) {
  Player& g = player(w);
  sat::addTo(g.chest_ob, r.commonChests);
  sat::addTo(g.chest_elite, r.eliteChests);
  sat::addTo(w.get<kolotitbossa>().energy, r.energy);
  sat::addTo(g.damage, r.damage);
  sat::addTo(g.craftitemone, r.potions);
  sat::addTo(g.crystall, r.crystals);
  if (r.skin4) w.get<lvl2rew>().skin4active = 1;
}

// Every level up to the player's, in ascending order, that is not yet paid becomes pending.
template <class T, size_t N>
void markPending(T& track, const RewardLevel<T> (&levels)[N], int32_t playerLevel) {
  for (const RewardLevel<T>& l : levels) {
    // At player level 7 the rows 2 to 6 are marked and the loop ends at row 8.
    if (l.level > playerLevel) return;
    if (track.*l.paid == 0) track.*l.pending = 1;
  }
}

template <class T>
bool payIfPending(World& w, T& track, const RewardLevel<T>& l) {
  // The paid flag is tested as well as the pending one, so a record holding both raised does not
  // pay twice.
  if (track.*l.paid != 0 || track.*l.pending != 1) return false;
  pay(w, l.reward);
  track.*l.pending = 0;
  track.*l.paid = 1;
  return true;
}

}  // namespace

// The level-5 skin's ownership is not stored; a paid level-5 reward is the proof of it.
void lvl2rew::afterLoad() {
  if (wsyalli5 == 1) skin4active = 1;
}

void lvl2rew::step() {
  const int32_t playerLevel = player(hub).tek_lvl;
  for (const auto& l : kStandard)
    if (l.mark && this->*l.paid == 1) (this->*l.mark).show();
  // Must run before the automatic payments below: on reaching level 10 the flag is raised here and
  // the 3 common chests are paid in the same step.
  markPending(*this, kStandard, playerLevel);
  // The skin is shown as won one level before its reward can be claimed.
  if (playerLevel >= kSkinLevel - 1) {
    galkaskina5lvl.show();
    buyknopka5.hide();
  }
  for (const auto& l : kStandard)
    if (!l.mark) payIfPending(hub, *this, l);
}

void lvl2rew::OnClick() {
  for (const auto& l : kStandard) {
    // The condition itself pays. The level test has to come last, or levels other than 5 would be
    // skipped unpaid; their marks appear in the next step, drawn from the paid flags.
    if (!l.mark || !payIfPending(hub, *this, l) || l.level != kSkinLevel) continue;
    green_galka5.show();
    galkaskina5lvl.show();
    buyknopka5.hide();
  }
}

void lvl2prem::step() {
  // Levels passed before Vardun was owned are not lost: the first step with him at level 6 marks
  // 2, 3, 4, 5 and 6 together.
  if (premiumOwned(hub, PremiumVardun) != 1) return;
  markPending(*this, kPremium, player(hub).tek_lvl);
}

// The premium marks appear only at the claim; after a restart they are as the scene sets them.
void lvl2prem::OnClick() {
  if (premiumOwned(hub, PremiumVardun) != 1) return;
  for (const auto& l : kPremium) {
    if (!payIfPending(hub, *this, l)) continue;
    (this->*l.mark).show();
    if (l.level == kSkinLevel) galkaskina5lvl.show();
  }
}

}  // namespace quir
