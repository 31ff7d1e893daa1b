#include "bosses/fight_timers.hpp"

#include "core/world.hpp"

namespace quir {

namespace {

// One step of a countdown that runs while its flag is 1; true once the time is 0 or less,
// whether or not it ran (a time given at 0 ends at the first step).
bool countDown(int32_t run, float& t, const Obj& label, float dt) {
  if (run == 1) {
    t -= dt;
    label.setText(wholeSeconds(t));
  }
  return !(t > 0.0f);
}

}  // namespace

void FightTimerBase::setup() {
  timerbossText.setText(wholeSeconds(timeStartboss));
}

void FightTimerBase::step() {
  if (countDown(schetboss, timeStartboss, timerbossText, hub.dt())) loseFight();
}

void FightTimerBase::loseFight() {
  timeStartboss = kFightSeconds;
  schetboss = 0;
  timerbossText.setText(wholeSeconds(kFightSeconds));
  spelldelete.hide();
  attackboss.hide();
  attackbossfake.show();
  timerfakeboss.hide();
  proigrispanel.show();
}

void ExtraTimerBase::setup() {
  timerbossText2.setText(wholeSeconds(timeStartboss2));
}

void ExtraTimerBase::step() {
  if (countDown(schetboss2, timeStartboss2, timerbossText2, hub.dt())) endExtraTime();
}

// Every later extra time lasts 5 seconds; no kill stops it, so it always ends here.
void ExtraTimerBase::endExtraTime() {
  timeStartboss2 = kLaterExtraSeconds;
  schetboss2 = 0;
  timerbossText2.setText(wholeSeconds(kLaterExtraSeconds));
  spelldelete2.hide();
  attackboss2.hide();
  timerfakeboss2.hide();
  bossbattle2.hide();
}

}  // namespace quir
