#include "core/upcalls.hpp"

#include <array>

#include "core/game.hpp"
#include "heroes/premium_heroes.hpp"

namespace quir {

namespace {

struct SkinGrant {
  PremiumHero hero;
  int32_t Game::*skin;
  Obj Game::*hidden;
  Obj Game::*shown;
};
// Skin 11 belongs to no premium hero.
constexpr std::array<SkinGrant, 8> kSkinGrants{{
    {PremiumVardun, &Game::skin6active, &Game::premiumskin, &Game::blackgalkaprem},
    {PremiumPimsy, &Game::skin7active, &Game::premiumskin2, &Game::blackgalkaprem2},
    {PremiumHalvra, &Game::skin8active, &Game::premiumskin3, &Game::blackgalkaprem3},
    {PremiumCorvel, &Game::skin9active, &Game::premiumskin4, &Game::blackgalkaprem4},
    {PremiumTindra, &Game::skin10active, &Game::premiumskin5, &Game::blackgalkaprem5},
    {PremiumOrlith, &Game::skin12active, &Game::premiumskin6, &Game::blackgalkaprem6},
    {PremiumBressa, &Game::skin13active, &Game::premiumskin7, &Game::blackgalkaprem7},
    {PremiumTorvash, &Game::skin14active, &Game::premiumskin8, &Game::blackgalkaprem8},
}};

}  // namespace

void grantPremiumSkins(Game& g, World& w) {
  for (const SkinGrant& s : kSkinGrants) {
    if (premiumOwned(w, s.hero) != 1) continue;
    g.*s.skin = 1;
    (g.*s.hidden).hide();
    (g.*s.shown).show();
  }
}

}  // namespace quir
