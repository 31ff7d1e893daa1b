// Every handler that pays, pressed with what it pays already at the 32-bit limit: nothing wraps.
// The table is the World's own list of handlers (every offer, purchase, claim and video of every
// component, promo codes with each code), pressed from two states: a fresh game, and one with
// every counter at 1 (every flag on: claims pending, items owned, grants running). In both, every
// currency and stock starts at 2^31-1; after the press and the seconds its grant may take, no
// counter that was not negative is negative (hit points aside: they are taken, not paid).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "world_fixture.hpp"

namespace quir {
namespace {

// Currencies, stocks and what a purchase raises, by the names the records use.
const char* const kPaid[] = {
    "Game.money",         "Game.crystall",         "Game.shemchug",      "Game.bolt",
    "Game.bones",         "Game.chest_ob",         "Game.chest_elite",   "Game.craftitemone",
    "Game.craftitemtwo",  "Game.damage",           "Game.exp",           "molitwaone.almas",
    "molitwaone.eggpas",  "molitwaone.countnerith", "molitwaone.countseffa",
    "molitwaone.countilvane", "molitwaone.countwendral", "molitwaone.countvardun",
    "molitwaone.countpimsy", "molitwaone.counthalvra", "molitwaone.countcorvel",
    "molitwaone.counttindra", "molitwaone.countorlith", "molitwaone.countbressa",
    "quest1.blue_crystall", "kolotitbossa.energy", "passivedamage.damage_sec",
    "openloot1.counthat1", "openloot1.counthat2", "openloot1.counthat3", "openloot1.counthat4",
    "openloot1.counthat5", "openloot1.counthat6", "openloot1.countpod1", "openloot1.countpod2",
    "openloot1.countpod3", "openloot1.countpod4", "openloot1.countpod5", "openloot1.countpod6",
    "openloot1.crowncraft", "eggb1.counteggone", "eggb1.counteggtwo",
};

// Hit points are taken, not paid: taps and passive damage rightly take them below 0.
bool hitPoints(const std::string& name) {
  return name == "Game.score" || name.ends_with("hp") || name.find(".hp") != std::string::npos;
}

struct Counter {
  std::string name;
  int32_t* at;
  int32_t before;
};

std::vector<Counter> everyCounter(WorldFixture& f) {
  std::vector<Counter> out;
  for (const ComponentInfo& ci : f.world().components())
    for (const FieldAccess& fa : ci.fields)
      if (fa.i && !hitPoints(std::string(ci.name) + "." + std::string(fa.name)))
        out.push_back({std::string(ci.name) + "." + std::string(fa.name), fa.i, 0});
  return out;
}

void prepare(WorldFixture& f, bool everyCounterAtOne) {
  if (everyCounterAtOne)
    for (Counter& c : everyCounter(f)) *c.at = 1;
  for (const char* name : kPaid) counter(f, name) = INT32_MAX;
}

// One press of the table: a handler, with a promo code if it takes text, from one of the two
// states.
struct Press {
  std::string handler;
  std::string text;
  const char* code;  // which promo code, for the case's name
  bool atOne;
};

std::vector<Press> everyPress() {
  const Settings settings;
  const std::pair<std::string, const char*> codes[] = {{settings.promoCodes.money, "money"},
                                                       {settings.promoCodes.dragon, "dragon"},
                                                       {settings.promoCodes.crystals, "crystals"}};
  WorldFixture names;
  std::vector<Press> out;
  for (const bool atOne : {false, true}) {
    for (const ComponentInfo& ci : names.world().components()) {
      for (const HandlerAccess& h : ci.handlers) {
        const std::string handler = std::string(ci.name) + "." + std::string(h.name);
        if (!h.takesText) {
          out.push_back({handler, "", "", atOne});
          continue;
        }
        for (const auto& [text, code] : codes) out.push_back({handler, text, code, atOne});
      }
    }
  }
  return out;
}

class PressAtTheLimit : public ::testing::TestWithParam<Press> {};

TEST_P(PressAtTheLimit, NothingWraps) {
  const Press& p = GetParam();
  WorldFixture f;
  f.ads.ready_ = true;
  prepare(f, p.atOne);
  std::vector<Counter> counters = everyCounter(f);
  for (Counter& c : counters) c.before = *c.at;
  call(f, p.handler, p.text);
  for (int i = 0; i < 150; ++i) f.world().step(0.02f);  // grants follow a second later
  for (const Counter& c : counters) {
    if (c.before >= 0) {
      EXPECT_GE(*c.at, 0) << c.name << " wrapped from " << c.before;
    }
  }
}

// "Game.PlayAudio" with the money code in a fresh game is named Game_PlayAudio_money_freshGame.
INSTANTIATE_TEST_SUITE_P(PayingAtTheLimit, PressAtTheLimit, ::testing::ValuesIn(everyPress()),
                         [](const auto& row) {
                           const Press& p = row.param;
                           return caseName(p.handler) + (p.text.empty() ? "" : "_") + p.code +
                                  (p.atOne ? "_everyCounterAt1" : "_freshGame");
                         });

}  // namespace
}  // namespace quir
