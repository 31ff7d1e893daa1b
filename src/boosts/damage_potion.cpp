/*
 * A click swaps one craftitemone for one elixircount and raises doubleschetone; step counts
 * doubleTimer down while that flag is 1.
 */
#include "boosts/damage_potion.hpp"

#include "boosts/stuck_time.hpp"
#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

void doubleuron::OnClick() {
  Game& g = hub.get<Game>();
  sat::subFrom(g.craftitemone, 1);
  sat::addTo(g.elixircount, 1);
  g.doubleschetone = 1;
}

void doubleuron::step() {
  doubleTimer = runOutIfStuck(doubleTimer, hub.dt());
  int32_t& flag = hub.get<Game>().doubleschetone;
  if (flag == 1) {
    TimerTextik.show();
    timerText.setText(wholeSeconds(doubleTimer));
    doubleTimer -= hub.dt();
    potionoffer.hide();
  }
  // Tested outside the flag check, so a time that runOutIfStuck zeroed is refilled even with no
  // boost on.
  if (doubleTimer <= 0.0f) {
    TimerTextik.hide();
    flag = 0;
    doubleTimer = kPotionBoost;
    potionoffer.show();
  }
}

void doubleuron::PlayAudio(std::string_view clip) { hub.scene().playSound("doubleuron", clip); }

}  // namespace quir
