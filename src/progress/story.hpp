// The story's state: the step the player is on, what the steps' goals count, the letters claimed
// and the tutorial's end. aquest25 keeps it; molitwaone's record still names each counter
// (`questseychas`, `cubdead`, `usemessage`…), where the stores already written have it.
#pragma once
#include <cstdint>

namespace quir {

class World;

struct Story {
  int32_t step = 1;             // 1 to 28
  int32_t tutorialFinished = 0;
  // Letters one to four; the third starts claimed.
  int32_t letterOneClaimed = 0, letterTwoClaimed = 0, letterThreeClaimed = 1,
          letterFourClaimed = 0;
  int32_t stepOneCounting = 0;  // 1 while the first background counts kills for step one, then 2
  int32_t stepOneKills = 0;
  // Click bosses beaten for steps 4, 9, 16 and 24 (the last needs two).
  int32_t clickBoss1Kills = 0, clickBoss2Kills = 0, clickBoss1HardKills = 0,
          clickBoss2HardKills = 0;
  // The chance finds of steps 5, 8 and 15; step 5's is not kept across restarts.
  int32_t foundStep5 = 0, foundStep8 = 0, foundStep15 = 0;
  int32_t killsStep17 = 0, killsStep23 = 0;
  int32_t prayedStep18 = 0;
  int32_t heroRaised = 0;     // a hero reached level 10
  int32_t energyParts = 0;    // the energy find's parts picked up (not kept across restarts)
  int32_t energyFound = 0;
};

Story& storyState(World& w);

}  // namespace quir
