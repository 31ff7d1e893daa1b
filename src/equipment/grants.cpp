/*
 * Walks a table of hats and pods, hiding the lock of each owned item and paying its damage bonus
 * once. Rows name Game's fields by member pointer, so one loop serves them all. The given flags in
 * Game carry what was paid from one call to the next.
 */
#include "core/upcalls.hpp"

#include <array>

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/world.hpp"

namespace quir {

namespace {

struct ItemGrant {
  int32_t Game::*owned;
  Obj Game::*lock;
  int32_t Game::*given;
  int32_t damage;
  int32_t damageSec;
};
constexpr std::array<ItemGrant, 12> kItemGrants{{
    {&Game::hat1active, &Game::hatlock1, &Game::hat1pr, 800, 0},
    {&Game::hat2active, &Game::hatlock2, &Game::hat2pr, 1800, 0},
    {&Game::hat3active, &Game::hatlock3, &Game::hat3pr, 3200, 0},
    {&Game::hat4active, &Game::hatlock4, &Game::hat4pr, 6100, 0},
    {&Game::hat5active, &Game::hatlock5, &Game::hat5pr, 14000, 1000},
    {&Game::hat6active, &Game::hatlock6, &Game::hat6pr, 1024, 100},
    {&Game::pod1active, &Game::podlock1, &Game::pod1pr, 5, 0},
    {&Game::pod2active, &Game::podlock2, &Game::pod2pr, 50, 6},
    {&Game::pod3active, &Game::podlock3, &Game::pod3pr, 100, 12},
    {&Game::pod4active, &Game::podlock4, &Game::pod4pr, 250, 20},
    {&Game::pod5active, &Game::podlock5, &Game::pod5pr, 580, 48},
    {&Game::pod6active, &Game::podlock6, &Game::pod6pr, 1024, 100},
}};

}  // namespace

// An item not owned gets nothing, whatever its bonus flag.
void grantHatsAndPods(Game& g, World& w) {
  for (const ItemGrant& item : kItemGrants) {
    if (g.*item.owned != 1) continue;
    (g.*item.lock).hide();
    // The lock is hidden on each call, but a paid item stops here. Pod 2 adds 50 to damage and 6
    // to damage_sec the first time, then nothing.
    if (g.*item.given != 0) continue;
    sat::addTo(g.damage, item.damage);
    if (item.damageSec != 0) sat::addTo(w.get<passivedamage>().damage_sec, item.damageSec);
    g.*item.given = 1;
  }
}

}  // namespace quir
