// Game: the per-step grants — what owning a premium hero, a hat, a pod or a premium skin brings,
// each one-time bonus remembered by its own saved flag; the price repair, the offers and the
// ability achievement.
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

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

constexpr std::array<Obj Game::*, 12> kOffers{
    &Game::action1ob, &Game::action2ob, &Game::action3ob,  &Game::action4ob,
    &Game::action5ob, &Game::action6ob, &Game::action7ob,  &Game::action8ob,
    &Game::action9ob, &Game::action10ob, &Game::action11ob, &Game::actionglawn};

// The initial prices of weapon items 17 to 19; a record older than these members reads them as 0.
struct PriceRepair {
  int32_t Game::*price;
  int32_t initial;
};
constexpr std::array<PriceRepair, 3> kPriceRepairs{{
    {&Game::price17, 2700000}, {&Game::price18, 8100000}, {&Game::price19, 24300000}}};

}  // namespace

// Phase 3
void Game::repairPrices() {
  for (const PriceRepair& p : kPriceRepairs)
    if (this->*p.price < 1) this->*p.price = p.initial;
}

// Phase 5: a flag of any value other than 0 or 1 does neither.
void Game::grantPremiumHeroes() {
  for (const HeroGrant& h : kHeroGrants) {
    const int32_t owned = this->*h.owned;
    if (owned == 0) (this->*h.warning).show();
    if (owned != 1) continue;
    (this->*h.warning).hide();
    if (h.owned == &Game::premium) skillvardun.show();
    if (this->*h.given == 0) {
      this->*h.given = 1;
      sat::addTo(damage, h.damage);
    }
  }
}

// Phase 9: an item not owned gets nothing, whatever its bonus flag.
void Game::grantHatsAndPods() {
  for (const ItemGrant& item : kItemGrants) {
    if (this->*item.owned != 1) continue;
    (this->*item.lock).hide();
    if (this->*item.given != 0) continue;
    sat::addTo(damage, item.damage);
    if (item.damageSec != 0) sat::addTo(hub.get<passivedamage>().damage_sec, item.damageSec);
    this->*item.given = 1;
  }
}

// Phase 10
void Game::hideOffers() {
  if (onebuy != 1) return;
  for (Obj Game::*o : kOffers) (this->*o).hide();
}

// Phase 11
void Game::grantPremiumSkins() {
  for (const SkinGrant& s : kSkinGrants) {
    if (this->*s.hero != 1) continue;
    this->*s.skin = 1;
    (this->*s.hidden).hide();
    (this->*s.shown).show();
  }
}

// Phase 12: the first passive-damage ability at its cap completes the achievement, paid once.
void Game::awardAbilityAchievement() {
  if (firstPassiveAbilityLevel(hub) != 30) return;
  echoneablack.hide();
  echoneagreen.show();
  echonebblack.hide();
  echonebgreen.show();
  echonecblack.hide();
  echonecgreen.show();
  crysfifi.hide();
  if (echonea != 0) return;
  echonea = 1;
  sat::addTo(crystall, 3);
  achievanim.play("achievanim");
}

}  // namespace quir
