// The story's part of what core asks: its tokens, the quests' kill counters, the chance finds,
// the letters' and the tutorial's flags.
#include "core/game.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "shop/weapons.hpp"

namespace quir {

void payMiniBossToken(World& w) { sat::addTo(w.get<molitwaone>().eggpas, 1); }

void countKillForStory(World& w) {
  molitwaone& m = w.get<molitwaone>();
  if (m.questonepoyaw == 1) sat::addTo(m.questonepoyawkills, 1);
  if (m.questseychas == 17 && w.get<buy10>().level >= 1 && m.mobkilss17 <= 40)
    sat::addTo(m.mobkilss17, 1);
  if (m.questseychas == 23 && m.mobkilss23 <= 41) sat::addTo(m.mobkilss23, 1);
}

// The later finds need a later chapter.
void rollStoryFinds(World& w, Game& g) {
  molitwaone& m = w.get<molitwaone>();
  if (m.spastavik == 0 && m.questseychas == 5) {
    g.randomtavik = w.random().range(1, 99);
    if (g.randomtavik <= 6) {
      m.spastavik = 1;
      g.randomtavikobj.show();
    }
  }
  if (g.glawa >= 2 && m.spasprawa == 0 && m.questseychas == 8) {
    g.randomtavik = w.random().range(1, 99);
    if (g.randomtavik <= 5) {
      m.spasprawa = 1;
      g.randomprawaobj.show();
    }
  }
  if (g.glawa >= 3 && m.spasenerg == 0 && m.questseychas == 15) {
    g.randomtavik = w.random().range(1, 99);
    if (g.randomtavik <= 5) {
      m.spasenerg = 1;
      g.randomenergobj.show();
    }
  }
  if (m.questseychas >= 6) g.randomtavikobj.hide();
  if (m.questseychas >= 9) g.randomprawaobj.hide();
  if (m.questseychas >= 16) g.randomenergobj.hide();
}

int32_t& letterClaimed(World& w, int letter) {
  static constexpr int32_t molitwaone::*kClaimed[] = {
      &molitwaone::usemessage, &molitwaone::usemessagetwo, &molitwaone::usemessagethree,
      &molitwaone::usemessagefo};
  return w.get<molitwaone>().*kClaimed[letter];
}

void countEnergyFind(World& w) { sat::addTo(w.get<molitwaone>().nashelenerg, 1); }

int32_t& tutorialFinished(World& w) { return w.get<molitwaone>().greatobuchenuie; }

}  // namespace quir
