#include "boosts/promo.hpp"

#include "boosts/adthree.hpp"
#include "bosses/skorrathregen.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/premium_heroes.hpp"

namespace quir {

namespace {
// Exact comparison: same characters, same case, nothing trimmed. A code left empty in the
// settings is switched off, so an empty entry never grants anything.
bool isCode(std::string_view text, std::string_view code) { return !code.empty() && text == code; }
}  // namespace

void scrinput::LockInput(std::string_view text) {
  const auto& codes = hub.settings().promoCodes;
  Game& g = hub.get<Game>();
  if (isCode(text, codes.money)) {
    sat::addTo(g.money, 200000000);
    sat::addTo(g.crystall, 200000000);
  }
  if (isCode(text, codes.dragon)) {
    hub.get<skorrathregen>().timeStart = 2.0f;
    premiumOwned(hub, PremiumTorvash) = 1;
  }
  if (isCode(text, codes.crystals)) {
    adthree& a = hub.get<adthree>();
    if (a.prowerkakodacrys4 == 0) {
      sat::addTo(g.crystall, 35);
      a.prowerkakodacrys4 = 1;
    }
  }
}

void cheat::step() { cheatbut.setActive(hub.get<Game>().money == hub.settings().hiddenGrantAmount); }

void cheat::OnClick() {
  Game& g = hub.get<Game>();
  sat::addTo(g.crystall, 1000000);
  sat::addTo(g.money, 2000000);
}

}  // namespace quir
