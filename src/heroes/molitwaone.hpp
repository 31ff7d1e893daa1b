// The hero roster and the story state: souls, levels and owned flags of the eleven levelled
// heroes, the mini-boss tokens and gems, the chapter background, the story step and the dragon.
// Its press is the first prayer; its step refreshes the roster, the chapter scenery and the story
// boards.
#pragma once
#include "core/component.hpp"

namespace quir {

class molitwaone : public Component {
 public:
  using Component::Component;

  // Counters with their initial values: the saved ones in the order of the record "MO", then the
  // ones that start again after a restart; then the display references (bound in the scene).
  // These lists declare the members and feed Describe<molitwaone>.
#define QUIR_MOLITWAONE_SAVED(X)                                                               \
  X(eggpas, 0) X(countbressa, 0) X(bressaone, 0) X(lvlbressa, 1) X(countorlith, 0)             \
  X(orlithone, 0) X(lvlorlith, 1) X(countwendral, 0) X(countnerith, 0) X(countseffa, 0)        \
  X(countvardun, 0) X(vardunone, 0) X(lvlnerith, 1) X(lvlseffa, 1) X(lvlilvane, 1)             \
  X(lvlwendral, 1) X(lvlvardun, 1) X(countilvane, 0) X(greatobuchenuie, 0) X(usemessage, 0)    \
  X(questonepoyaw, 0) X(questonepoyawkills, 0) X(cubdead, 0) X(questseychas, 1)                \
  X(usemessagetwo, 0) X(usemessagethree, 1) X(glawapofonu1, 0) X(glawapofonu2, 0)              \
  X(glawapofonu3, 0) X(glawapofonu4, 0) X(glawapofonu5, 0)                                     \
  /* the glawause flags are kept in the save but nothing reads them */                         \
  X(glawause1, 1) X(glawause2, 0) X(glawause3, 0) X(glawause4, 0) X(spasprawa, 0)              \
  X(cubdead2, 0) X(usemessagefo, 0) X(lvlpimsy, 1) X(countpimsy, 0) X(pimsyone, 0)             \
  X(lvlhalvra, 1) X(counthalvra, 0) X(halvraone, 0) X(spasenerg, 0) X(cubdead3, 0)             \
  X(cubdead4, 0) X(mobkilss17, 0) X(sdelanamolitwa, 0) X(powup, 0) X(lvlcorvel, 1)             \
  X(countcorvel, 0) X(corvelone, 0) X(lvltindra, 1) X(counttindra, 0) X(tindraone, 0)          \
  X(gotowoenerg, 0) X(mobkilss23, 0) X(skorrathdead, 0) X(skorrathhp, 100000000)               \
  X(skorrathpawlin, 0) X(almas, 0)
#define QUIR_MOLITWAONE_UNSAVED(X)                                                             \
  X(randommol, 0)   /* the last roll of prayer one */                                          \
  X(spastavik, 0)   /* the step-5 find */                                                      \
  X(nashelenerg, 0) /* energy-find parts picked up */
#define QUIR_MOLITWAONE_OBJECTS(X)                                                             \
  /* Roster labels */                                                                          \
  X(eggpastext) X(countneri) X(countseffarr) X(countilvanea) X(counwendral) X(countvardunn)    \
  X(countpimsye) X(counthalvrai) X(countcorvelo) X(counttindrar) X(countorlithu)               \
  X(countbressau) X(cryscountt)                                                                \
  /* Chapter display */                                                                        \
  X(glawaregion) X(bgone) X(bgtwo) X(bgthre) X(bgfo) X(bgfive) X(questbuttt) X(questbuttt2)    \
  X(questbuttt3) X(questbuttt4) X(perekl2) X(perekl3) X(perekl4) X(perekl5)                    \
  /* Story progress labels */                                                                  \
  X(questonekills) X(vellatwoquest) X(questthreelvl) X(questfotext) X(questfivetext)           \
  X(questsix) X(questseven) X(questnine) X(questnineee) X(quest11text) X(quest12text)          \
  X(quest13text) X(quest14text) X(quest15text) X(quest16text) X(quest162text) X(quest17text)   \
  X(quest18text) X(quest19text) X(quest20text) X(quest23text) X(quest24text) X(quest26text)    \
  /* The four story boards */                                                                  \
  X(quest1) X(quest2) X(quest3) X(quest4) X(quest5) X(quest6) X(quest7) X(quest8) X(bquest1)   \
  X(bquest2) X(bquest3) X(bquest4) X(bquest5) X(bquest6) X(bquest7) X(bquest8) X(cquest1)      \
  X(cquest2) X(cquest3) X(cquest4) X(cquest5) X(cquest6) X(cquest7) X(cquest8) X(dquest1)      \
  X(dquest2) X(dquest3) X(dquest4) X(dquest5) X(dquest6) X(dquest7)                            \
  X(dquest8) /* bound, never shown or hidden: step 28 is the last, on dquest7 */               \
  /* Energy find and letter five */                                                            \
  X(nahodpart1) X(nahodpart2) X(nahodpart3) X(pismofive)                                       \
  /* Prayer one */                                                                             \
  X(tavikwendral) X(wendral1) X(wendral2) X(wendral3) X(wendral4) X(wendralwendral)            \
  X(wendralvardun) X(wendralnerith) X(wipalneri) X(wipalseffa) X(wipalwendral) X(wipalvardun)  \
  X(persvardun) X(wipalatochnoneri) X(wipaltochnovardun) X(wipmaterialvardun)
  QUIR_MOLITWAONE_SAVED(QUIR_COUNTER)
  QUIR_MOLITWAONE_UNSAVED(QUIR_COUNTER)
  QUIR_MOLITWAONE_OBJECTS(QUIR_OBJ)

  void step();
  void OnClick();  // prayer one

 private:
  void refreshRoster();
  void markHeroRaised();
  void backgroundFromLevel();
  void showChapter();
  void showQuestBoardButtons();
  void showChapterSwitches();
  void advanceEnergyFind();
  void markStepOneKills();
  void refreshProgressLabels();
  void showStoryPanels();
  void showLetterFive();
};

QUIR_DESCRIBE(molitwaone)
  static constexpr std::array saved{QUIR_MOLITWAONE_SAVED(QUIR_COUNTER_FIELD)};
  static constexpr RecordSpec<Self, saved.size()> record{"MO", "Moave", saved};
  static constexpr std::array fields{QUIR_MOLITWAONE_UNSAVED(QUIR_COUNTER_FIELD)};
  static constexpr std::array refs{QUIR_MOLITWAONE_OBJECTS(QUIR_REF_ENTRY)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
