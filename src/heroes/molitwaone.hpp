// The hero roster: souls, levels and owned flags of the eleven levelled heroes and the premium
// heroes, the mini-boss tokens and gems, the chapter background and the dragon; its record also
// names the story's counters, which the story keeps. Its press is the first prayer; its step
// refreshes the roster, the chapter scenery and the story boards.
#pragma once
#include <array>

#include "core/component.hpp"
#include "heroes/hero_id.hpp"
#include "heroes/premium_heroes.hpp"
#include "progress/story.hpp"

namespace quir {

class molitwaone : public Component {
 public:
  using Component::Component;

  // Counters with their initial values: the saved ones in the order of the record "MO", then the
  // ones that start again after a restart; then the display references (bound in the scene).
  // These lists declare the members and feed Describe<molitwaone>; an A entry names a slot of
  // one of the hero arrays below, an S entry a counter of the story (progress/story.hpp).
#define QUIR_MOLITWAONE_SAVED(X, A, S)                                                         \
  X(eggpas, 0) A(countbressa, souls, Bressa) A(bressaone, owned, Bressa)                       \
  A(lvlbressa, heroLevel, Bressa) A(countorlith, souls, Orlith) A(orlithone, owned, Orlith)    \
  A(lvlorlith, heroLevel, Orlith) A(countwendral, souls, Wendral)                              \
  A(countnerith, souls, Nerith) A(countseffa, souls, Seffa) A(countvardun, souls, Vardun)      \
  A(vardunone, owned, Vardun) A(lvlnerith, heroLevel, Nerith) A(lvlseffa, heroLevel, Seffa)    \
  A(lvlilvane, heroLevel, Ilvane) A(lvlwendral, heroLevel, Wendral)                            \
  A(lvlvardun, heroLevel, Vardun) A(countilvane, souls, Ilvane)                                \
  S(greatobuchenuie, storyState, tutorialFinished)                                             \
  S(usemessage, storyState, letterOneClaimed) S(questonepoyaw, storyState, stepOneCounting)    \
  S(questonepoyawkills, storyState, stepOneKills) S(cubdead, storyState, clickBoss1Kills)      \
  S(questseychas, storyState, step) S(usemessagetwo, storyState, letterTwoClaimed)             \
  S(usemessagethree, storyState, letterThreeClaimed) X(glawapofonu1, 0) X(glawapofonu2, 0)     \
  X(glawapofonu3, 0) X(glawapofonu4, 0) X(glawapofonu5, 0)                                     \
  /* the glawause flags are kept in the save but nothing reads them */                         \
  X(glawause1, 1) X(glawause2, 0) X(glawause3, 0) X(glawause4, 0)                              \
  S(spasprawa, storyState, foundStep8) S(cubdead2, storyState, clickBoss2Kills)                \
  S(usemessagefo, storyState, letterFourClaimed) A(lvlpimsy, heroLevel, Pimsy)                 \
  A(countpimsy, souls, Pimsy) A(pimsyone, owned, Pimsy) A(lvlhalvra, heroLevel, Halvra)        \
  A(counthalvra, souls, Halvra) A(halvraone, owned, Halvra)                                    \
  S(spasenerg, storyState, foundStep15) S(cubdead3, storyState, clickBoss1HardKills)           \
  S(cubdead4, storyState, clickBoss2HardKills) S(mobkilss17, storyState, killsStep17)          \
  S(sdelanamolitwa, storyState, prayedStep18) S(powup, storyState, heroRaised)                 \
  A(lvlcorvel, heroLevel, Corvel) A(countcorvel, souls, Corvel) A(corvelone, owned, Corvel)    \
  A(lvltindra, heroLevel, Tindra) A(counttindra, souls, Tindra) A(tindraone, owned, Tindra)    \
  S(gotowoenerg, storyState, energyFound) S(mobkilss23, storyState, killsStep23)               \
  X(skorrathdead, 0) X(skorrathhp, 100000000) X(skorrathpawlin, 0) X(almas, 0)
#define QUIR_MOLITWAONE_UNSAVED(X, S)                                                          \
  X(randommol, 0) /* the last roll of prayer one */                                            \
  S(spastavik, storyState, foundStep5) S(nashelenerg, storyState, energyParts)
#define QUIR_MOLITWAONE_OBJECTS(X, A)                                                          \
  /* Roster labels */                                                                          \
  X(eggpastext) A(countneri, soulLabel, Nerith) A(countseffarr, soulLabel, Seffa)              \
  A(countilvanea, soulLabel, Ilvane) A(counwendral, soulLabel, Wendral)                        \
  A(countvardunn, soulLabel, Vardun) A(countpimsye, soulLabel, Pimsy)                          \
  A(counthalvrai, soulLabel, Halvra) A(countcorvelo, soulLabel, Corvel)                        \
  A(counttindrar, soulLabel, Tindra) A(countorlithu, soulLabel, Orlith)                        \
  A(countbressau, soulLabel, Bressa) X(cryscountt)                                             \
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
  QUIR_MOLITWAONE_SAVED(QUIR_COUNTER, QUIR_SLOT_ELSEWHERE, QUIR_MEMBER_ELSEWHERE)
  QUIR_MOLITWAONE_UNSAVED(QUIR_COUNTER, QUIR_MEMBER_ELSEWHERE)
  QUIR_MOLITWAONE_OBJECTS(QUIR_OBJ, QUIR_SLOT_ELSEWHERE)

  // The eleven levelled heroes by HeroId: souls, level and (rare heroes only) the owned flag,
  // with the soul label of the roster; the lists above give each slot its game name.
  std::array<int32_t, kHeroCount> souls{};
  std::array<int32_t, kHeroCount> heroLevel = filled<kHeroCount>(1);
  std::array<int32_t, kHeroCount> owned{};
  std::array<Obj, kHeroCount> soulLabel;
  // The premium heroes, by PremiumHero; Game's record and labels give them their game names.
  PremiumHeroes premium;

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

template <>
struct Describe<molitwaone> : DescribeBase<molitwaone> {
  static constexpr std::string_view name = "molitwaone";
  static constexpr std::array saved{
      QUIR_MOLITWAONE_SAVED(QUIR_COUNTER_FIELD, QUIR_SLOT_FIELD, QUIR_MEMBER_FIELD)};
  static constexpr RecordSpec<Self, saved.size()> record{"MO", "Moave", saved};
  static constexpr std::array fields{
      QUIR_MOLITWAONE_UNSAVED(QUIR_COUNTER_FIELD, QUIR_MEMBER_FIELD)};
  static constexpr std::array refs{QUIR_MOLITWAONE_OBJECTS(QUIR_REF_ENTRY, QUIR_SLOT_REF)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
