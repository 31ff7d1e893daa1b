/*
 * Carries an expedition from start to payout: the start click marks one tier flag and sets run,
 * step counts the time down and raises ready, and the collect click pays the marked tier and
 * clears its flag and ready. Pay follows the flag, not the damage at collection.
 */
#include "boosts/expeditions.hpp"

#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

namespace {
ExpeditionBase& (*const kExpeditionOf[2])(World&) = {
    [](World& w) -> ExpeditionBase& { return w.get<regeexpone>(); },
    [](World& w) -> ExpeditionBase& { return w.get<regeexptwo>(); },
};
}  // namespace

void ExpeditionBase::showStartButtons(bool shown) const {
  knopkaaktiwirow.setActive(shown);
  knopkaaktiwirow2.setActive(shown);
  knopkaaktiwirow3.setActive(shown);
  knopkaaktiwirow4.setActive(shown);
}

void ExpeditionBase::step() {
  mintext.setSeconds(secondsLeft, "БОЙ ИДЁТ: ", " СЕК");
  if (run == 1) {
    secondsLeft -= hub.dt();
    showStartButtons(false);
    sabratloot.hide();
  }
  if (ready == 1) {
    showStartButtons(true);
    if (hub.get<Game>().damage >= kExpeditionTiers[0].minDamage) sabratloot.show();
  }
  // Comes after the ready block, so the start buttons and the collect button return one step after
  // the time runs out.
  if (secondsLeft <= 0.0f) {
    ready = 1;
    run = 0;
    secondsLeft = kExpeditionSeconds;
  }
}

void ExpeditionBase::OnClick() {
  const int32_t damage = hub.get<Game>().damage;
  if (damage < kExpeditionTiers[0].minDamage) return;
  // A run under way keeps the tier it started with, whatever the damage is now.
  if (run != 0) return;
  size_t tier = 0;
  // The last tier reached wins, so the table must stay lowest first: damage 30000 passes 10000 and
  // 25000 but not 55000, giving tier 2, which pays 7 goods and 3000 vella.
  for (size_t i = 1; i < kExpeditionTiers.size(); ++i)
    if (damage >= kExpeditionTiers[i].minDamage) tier = i;
  run = 1;
  for (size_t i = 0; i < kTierFlags.size(); ++i) this->*kTierFlags[i] = i == tier ? 1 : 0;
}

void ExpeditionCollectBase::OnClick() {
  ExpeditionBase& e = kExpeditionOf[expedition_](hub);
  Game& g = hub.get<Game>();
  for (size_t i = 0; i < kExpeditionTiers.size(); ++i) {
    int32_t& flag = e.*ExpeditionBase::kTierFlags[i];
    if (flag != 1) continue;
    sat::addTo(g.*kExpeditions[expedition_].goods, kExpeditionTiers[i].goods);
    sat::addTo(g.money, kExpeditionTiers[i].vella);
    flag = 0;
    gribokanim.play("gribokanim");
    e.ready = 0;
  }
  clkickbut.hide();
}

}  // namespace quir
