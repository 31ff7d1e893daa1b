// What owning a premium hero brings (run inside Game's step at its place there), and the
// roster's part of what core asks: Game's record and labels name the premium heroes' flags and
// warnings.
#include "core/upcalls.hpp"

#include <array>

#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/premium_heroes.hpp"

namespace quir {

namespace {

// The tap damage each premium hero's first step as owned adds, by PremiumHero.
constexpr std::array<int32_t, kPremiumHeroCount> kPremiumDamage{150, 150, 25, 300, 50, 300, 50, 50};

size_t slot(int hero) { return static_cast<size_t>(hero - 1); }

}  // namespace

PremiumHeroes& premiumHeroes(World& w) { return w.get<molitwaone>().premium; }

// A flag of any value other than 0 or 1 does neither.
void grantPremiumHeroes(Game& g, World& w) {
  PremiumHeroes& p = premiumHeroes(w);
  for (size_t h = 0; h < kPremiumDamage.size(); ++h) {
    const int32_t owned = p.owned[h];
    if (owned == 0) p.warning[h].show();
    if (owned != 1) continue;
    p.warning[h].hide();
    if (h == PremiumVardun) g.skillvardun.show();
    if (p.bonusPaid[h] == 0) {
      p.bonusPaid[h] = 1;
      sat::addTo(g.damage, kPremiumDamage[h]);
    }
  }
}

int32_t& premiumHeroOwned(World& w, int hero) { return premiumHeroes(w).owned[slot(hero)]; }
int32_t& premiumHeroBonusPaid(World& w, int hero) {
  return premiumHeroes(w).bonusPaid[slot(hero)];
}
Obj& premiumHeroWarning(World& w, int hero) { return premiumHeroes(w).warning[slot(hero)]; }

}  // namespace quir
