// Game: the offers and the ability achievement of the per-step update. (What
// owning a premium hero, a hat, a pod or a premium skin brings is in heroes/, equipment/ and
// skins/ grants.cpp.)
#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

namespace {

constexpr std::array<Obj Game::*, 12> kOffers{
    &Game::action1ob, &Game::action2ob, &Game::action3ob,  &Game::action4ob,
    &Game::action5ob, &Game::action6ob, &Game::action7ob,  &Game::action8ob,
    &Game::action9ob, &Game::action10ob, &Game::action11ob, &Game::actionglawn};

}  // namespace

void Game::hideOffers() {
  if (onebuy != 1) return;
  for (Obj Game::*o : kOffers) (this->*o).hide();
}

// The first passive-damage ability at its cap completes the achievement, paid once.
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
