#include "casino/casino.hpp"

#include "boosts/ad_calls.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "loot/forge.hpp"
#include "progress/quest1.hpp"

namespace quir {

namespace {

constexpr float kRefillSeconds = 90.0f;
constexpr int32_t kFullStock = 10;
constexpr int kTopTable = 3;  // the table quest 8 of the quest chain waits for

// One game at stake S, every amount taken from the vella held at the press: a win leaves S more,
// a loss S less (S / 2 less with an armed clover, which it uses up).
void playGame(World& w, int table, int32_t& draw, const Obj& win, const Obj& lose) {
  Game& g = w.get<Game>();
  casinoone& stock = w.get<casinoone>();
  const int32_t stake = kTables[table].stake;
  const int32_t m = g.money;
  if (m < stake || stock.playcount < 1) return;
  stock.playcount -= 1;
  g.money = m - stake;
  if (table == kTopTable) {
    quest1& q = w.get<quest1>();
    if (q.tek_quest == 8) q.casinoate = 1;
  }

  // Any other stored value of the flag plays at the even chance rather than taking the stake
  // for no game.
  const bool betterOdds = stock.casinoad == 1;
  draw = w.random().range(1, betterOdds ? 3 : 2);
  if (draw != 2) {
    g.money = sat::add(m, stake);
    sat::addTo(g.casinowincount, 1);
    win.play("casinowin");
  } else {
    g.casinowincount = 0;
    lose.play("casinolose");
    useclever& clover = w.get<useclever>();
    if (clover.usecraft == 1) {
      g.money = m - stake / 2;
      clover.usecraft = 0;
    }
  }
  if (betterOdds) stock.casinoad = 0;
}

}  // namespace

void casinoone::OnClick() { playGame(hub, 0, stawkaposhla, casinowin, casinolose); }

// The refill clock runs only while the stock is short of full, and never fills it past 10.
void casinoone::step() {
  playcountText.setNumber(playcount, {}, "/10");
  if (playcount < kFullStock) {
    timeStartx -= hub.dt();
    timerTextx.setSeconds(timeStartx);
  }
  if (timeStartx <= 0.0f) {
    timeStartx = kRefillSeconds;
    if (playcount < kFullStock) sat::addTo(playcount, 1);
  }
}

void CasinoTableBase::OnClick() { playGame(hub, table_, draw, casinowin, casinolose); }

void casinoad::setup() { initAds(hub, AdId::First); }

void casinoad::OnClick() {
  if (!showVideo(hub)) return;
  hub.get<casinoone>().casinoad = 1;  // several videos before a game still give one better game
}

}  // namespace quir
