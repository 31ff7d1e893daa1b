/*
 * Goes through a table that ties each premium hero to its skin flag and to the two objects that
 * show the skin as locked or owned. For a hero flag of 1 it sets the skin flag and swaps the
 * objects; other rows stay untouched. Running it again writes the same values.
 */
#include "core/upcalls.hpp"

#include <array>

#include "core/game.hpp"

namespace quir {

namespace {

struct SkinGrant {
  int32_t Game::*hero;
  int32_t Game::*skin;
  Obj Game::*hidden;
  Obj Game::*shown;
};
// Skin 11 belongs to no premium hero.
constexpr std::array<SkinGrant, 8> kSkinGrants{{
    {&Game::premium, &Game::skin6active, &Game::premiumskin, &Game::blackgalkaprem},
    {&Game::premium2, &Game::skin7active, &Game::premiumskin2, &Game::blackgalkaprem2},
    {&Game::premium3, &Game::skin8active, &Game::premiumskin3, &Game::blackgalkaprem3},
    {&Game::premium4, &Game::skin9active, &Game::premiumskin4, &Game::blackgalkaprem4},
    {&Game::premium5, &Game::skin10active, &Game::premiumskin5, &Game::blackgalkaprem5},
    {&Game::premium6, &Game::skin12active, &Game::premiumskin6, &Game::blackgalkaprem6},
    {&Game::premium7, &Game::skin13active, &Game::premiumskin7, &Game::blackgalkaprem7},
    {&Game::premium8, &Game::skin14active, &Game::premiumskin8, &Game::blackgalkaprem8},
}};

}  // namespace

void grantPremiumSkins(Game& g, World&) {
  for (const SkinGrant& s : kSkinGrants) {
    // Losing the hero flag would not take the skin back: nothing here writes 0.
    if (g.*s.hero != 1) continue;
    g.*s.skin = 1;
    (g.*s.hidden).hide();
    (g.*s.shown).show();
  }
}

}  // namespace quir
