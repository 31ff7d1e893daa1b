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

template <int N>
void FightTimer<N>::setup() {
  timerbossText.setText(wholeSeconds(timeStartboss));
}

template <int N>
void FightTimer<N>::step() {
  if (countDown(schetboss, timeStartboss, timerbossText, hub.dt())) loseFight();
}

template <int N>
void FightTimer<N>::loseFight() {
  timeStartboss = kFightSeconds;
  schetboss = 0;
  timerbossText.setText(wholeSeconds(kFightSeconds));
  spelldelete.hide();
  attackboss.hide();
  attackbossfake.show();
  timerfakeboss.hide();
  proigrispanel.show();
}

template <int N>
void ExtraTimer<N>::setup() {
  timerbossText2.setText(wholeSeconds(timeStartboss2));
}

template <int N>
void ExtraTimer<N>::step() {
  if (countDown(schetboss2, timeStartboss2, timerbossText2, hub.dt())) endExtraTime();
}

// Every later extra time lasts 5 seconds; no kill stops it, so it always ends here.
template <int N>
void ExtraTimer<N>::endExtraTime() {
  timeStartboss2 = kLaterExtraSeconds;
  schetboss2 = 0;
  timerbossText2.setText(wholeSeconds(kLaterExtraSeconds));
  spelldelete2.hide();
  attackboss2.hide();
  timerfakeboss2.hide();
  bossbattle2.hide();
}

template class FightTimer<0>;
template class FightTimer<1>;
template class FightTimer<2>;
template class ExtraTimer<0>;
template class ExtraTimer<1>;
template class ExtraTimer<2>;

}  // namespace quir
