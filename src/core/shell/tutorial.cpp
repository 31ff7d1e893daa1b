/*
 * Runs the first-play tutorial: a shared finished flag decides whether the start button leads to
 * the guide or the battle, touches wear down the practice enemy, its step pays out at zero, and
 * the closing button sets the flag.
 */
#include "core/shell/tutorial.hpp"

#include "core/player.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

void obuchenie::OnClick() {
  const int32_t finished = tutorialFinished(hub);
  if (finished == 0) {
    slime.hide();
    poleboya.hide();
    doubleg.hide();
    tavikiha.show();
    hi.show();
    buttonevent.hide();
  }
  if (finished == 1) {
    slime.show();
    poleboya.show();
    doubleg.show();
    tavikiha.hide();
    hi.hide();
    for (const Obj* icon : {&icon1, &icon2, &icon3, &icon4, &icon5, &icon6}) icon->show();
    buttonevent.hide();
  }
}

void obuchclick::OnClick() {
  // Any number of touches counts here, unlike the battle's tap.
  nerithboi.play("skin1udaranim");
  damageanims.play("damaganim");
  sat::subFrom(hpslime, player(hub).damage);
}

void obuchclick::step() {
  if (hpslime > 0) return;
  samslime.hide();
  prodolshenieob.show();
  fakepole.hide();
  sat::addTo(player(hub).money, 2);
  // Back above 0, or the next step would pay the 2 again.
  hpslime = 100;
}

void endobuch::OnClick() {
  tutorialFinished(hub) = 1;
  endFirstWeaponTutorial(hub);
}

}  // namespace quir
