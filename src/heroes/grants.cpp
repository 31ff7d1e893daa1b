#include "core/upcalls.hpp"

#include <array>

#include "core/game.hpp"

namespace quir {

namespace {

struct HeroGrant {
  int32_t Game::*owned;
  Obj Game::*warning;  // shown while the hero is not owned
  int32_t Game::*given;
  int32_t damage;
};
constexpr std::array<HeroGrant, 8> kHeroGrants{{
    {&Game::premium, &Game::preduprvardun, &Game::poluchilgiveprem, 150},    // Vardun
    {&Game::premium2, &Game::preduprpimsy, &Game::poluchilgiveprem2, 150},   // Pimsy
    {&Game::premium3, &Game::preduprhalvra, &Game::poluchilgiveprem3, 25},   // Halvra
    {&Game::premium4, &Game::preduprcorvel, &Game::poluchilgiveprem4, 300},  // Corvel
    {&Game::premium5, &Game::preduprtindra, &Game::poluchilgiveprem5, 50},   // Tindra
    {&Game::premium6, &Game::preduprorlith, &Game::poluchilgiveprem6, 300},  // Orlith
    {&Game::premium7, &Game::preduprbressa, &Game::poluchilgiveprem7, 50},   // Bressa
    {&Game::premium8, &Game::preduprtorvash, &Game::poluchilgiveprem8, 50},  // Torvash
}};

}  // namespace

// A flag of any value other than 0 or 1 does neither.
void grantPremiumHeroes(Game& g, World&) {
  for (const HeroGrant& h : kHeroGrants) {
    const int32_t owned = g.*h.owned;
    if (owned == 0) (g.*h.warning).show();
    if (owned != 1) continue;
    (g.*h.warning).hide();
    if (h.owned == &Game::premium) g.skillvardun.show();
    if (g.*h.given == 0) {
      g.*h.given = 1;
      sat::addTo(g.damage, h.damage);
    }
  }
}

}  // namespace quir
