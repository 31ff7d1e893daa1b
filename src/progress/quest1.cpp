#include "progress/quest1.hpp"

#include "boosts/abilities.hpp"
#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "core/world.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace {

// One quest of the chain. The cost is a counter of Game that the condition already demands.
struct Quest {
  bool (*met)(World&);
  int32_t Player::*costOf = nullptr;
  int32_t cost = 0;
  int32_t vella = 0, crystals = 0, blue = 0, damageSec = 0;
  bool animates = true;  // quest 11 completes silently and shows `soon` instead
  bool roulette = false;
};

constexpr Quest kQuests[] = {
    {+[](World& w) { return player(w).bones >= 10; }, &Player::bones, 10, 1000, 1, 1},
    {+[](World& w) { return w.get<quest1>().killtoxic == 1; }, nullptr, 0, 1200, 2, 2},
    {+[](World& w) { return w.get<sprite2buy>().skin2active == 1; }, nullptr, 0, 1300, 3, 3},
    {+[](World& w) { return player(w).shemchug >= 10; }, &Player::shemchug, 10, 1400, 4, 4},
    {+[](World& w) { return player(w).crystall >= 5; }, &Player::crystall, 5, 0, 0, 0, 120},
    {+[](World& w) { return player(w).damage >= 5555; }, nullptr, 0, 1100, 2, 2},
    {+[](World& w) { return player(w).glawa >= 3; }, nullptr, 0, 1500, 1, 3, 0, true, true},
    {+[](World& w) { return w.get<quest1>().casinoate == 1; }, nullptr, 0, 1500, 1, 4},
    {+[](World& w) { return w.get<spellbuy2>().levelmoneylopata >= 9; }, nullptr, 0, 10, 1, 6},
    {+[](World& w) { return player(w).crystall >= 15; }, &Player::crystall, 15, 0, 0, 0, 150},
    {+[](World&) { return true; }, nullptr, 0, 0, 0, 0, 0, false},
    {+[](World& w) { return w.get<buy15>().level >= 1; }, nullptr, 0, 2000, 2, 5},
    {+[](World& w) { return w.get<timer4>().usewolk == 1; }, nullptr, 0, 1111, 5, 3},
    {+[](World& w) { return w.get<buy16>().level >= 1; }, nullptr, 0, 500, 1, 3},
};
constexpr int32_t kQuestCount = static_cast<int32_t>(std::size(kQuests));

constexpr Obj quest1::*kPanels[] = {
    &quest1::quest_one,  &quest1::quest_two,  &quest1::quest_tthree, &quest1::quest_fo,
    &quest1::quest_five, &quest1::quest_six,  &quest1::quest_seven,  &quest1::quest_ate,
    &quest1::quest_nine, &quest1::quest_ten,  &quest1::soon,         &quest1::quest_odinad,
    &quest1::quest_dwenad, &quest1::quest_trenad};
// Catches a missing or extra panel when building, but not two panels in swapped places.
static_assert(std::size(kPanels) == std::size(kQuests));

}  // namespace

void quest1::OnClick() {
  Player& g = player(hub);
  // Each test reads the current quest number, so one tap runs on through every quest that holds.
  for (int32_t n = 1; n <= kQuestCount; ++n) {
    if (tek_quest != n) continue;
    const Quest& q = kQuests[n - 1];
    if (!q.met(hub)) return;
    if (q.costOf) sat::subFrom(g.*q.costOf, q.cost);
    sat::addTo(g.money, q.vella);
    sat::addTo(g.crystall, q.crystals);
    sat::addTo(blue_crystall, q.blue);
    sat::addTo(hub.get<passivedamage>().damage_sec, q.damageSec);
    tek_quest = n + 1;
    if (!q.animates) soon.show();
    if (q.animates) questanim.play("questanim");
    if (q.roulette) rouletanim.play("rouletanim");
  }
}

void quest1::step() {
  bluecountt.setNumber(blue_crystall);
  refreshPanels();
}

// Finished quests' panels are hidden, the active one is shown, later ones stay as the scene set
// them.
void quest1::refreshPanels() {
  for (int32_t k = 1; k <= kQuestCount; ++k) {
    const Obj& panel = this->*kPanels[k - 1];
    if (tek_quest == k) panel.show();
    // With `tek_quest` at 3, panels 1 and 2 are hidden, 3 is shown and the loop ends; at 15 all
    // fourteen are hidden.
    if (tek_quest <= k) return;
    panel.hide();
  }
}

}  // namespace quir
