// The story's part of what core asks: the quests' kill counters, the chance finds, the letters'
// and the tutorial's flags.
#include "core/game.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "progress/story.hpp"
#include "shop/weapons.hpp"

namespace quir {

void countKillForStory(World& w) {
  // A kill outside its step counts for nothing, so kills made before step 17 or 23 do not carry
  // over into it.
  Story& m = storyState(w);
  if (m.stepOneCounting == 1) sat::addTo(m.stepOneKills, 1);
  // The cap is tested before the addition, so the count stops at 41, one past the 40 that step 17
  // asks for. The same pattern below stops at 42 for a goal of 41.
  if (m.step == 17 && w.get<buy10>().level >= 1 && m.killsStep17 <= 40)
    sat::addTo(m.killsStep17, 1);
  if (m.step == 23 && m.killsStep23 <= 41) sat::addTo(m.killsStep23, 1);
}

// The later finds need a later chapter.
void rollStoryFinds(World& w, Game& g) {
  // The step can match one roll at most, so a call draws no more than one random number. An extra
  // draw would shift all later results of a seeded run.
  Story& m = storyState(w);
  if (m.foundStep5 == 0 && m.step == 5) {
    g.randomtavik = w.random().range(1, 99);
    if (g.randomtavik <= 6) {
      m.foundStep5 = 1;
      g.randomtavikobj.show();
    }
  }
  if (g.glawa >= 2 && m.foundStep8 == 0 && m.step == 8) {
    g.randomtavik = w.random().range(1, 99);
    if (g.randomtavik <= 5) {
      m.foundStep8 = 1;
      g.randomprawaobj.show();
    }
  }
  if (g.glawa >= 3 && m.foundStep15 == 0 && m.step == 15) {
    g.randomtavik = w.random().range(1, 99);
    if (g.randomtavik <= 5) {
      m.foundStep15 = 1;
      g.randomenergobj.show();
    }
  }
  // These run on each call, so an object shown by a find also goes away once the story has moved
  // past its step.
  if (m.step >= 6) g.randomtavikobj.hide();
  if (m.step >= 9) g.randomprawaobj.hide();
  if (m.step >= 16) g.randomenergobj.hide();
}

// The reference leads into the story's own state, so writing to it marks the letter. `letter`
// counts from 0 and must be 0 to 3; nothing checks it.
int32_t& letterClaimed(World& w, int letter) {
  static constexpr int32_t Story::*kClaimed[] = {&Story::letterOneClaimed,
                                                 &Story::letterTwoClaimed,
                                                 &Story::letterThreeClaimed,
                                                 &Story::letterFourClaimed};
  return storyState(w).*kClaimed[letter];
}

void countEnergyFind(World& w) { sat::addTo(storyState(w).energyParts, 1); }

int32_t& tutorialFinished(World& w) { return storyState(w).tutorialFinished; }

}  // namespace quir
