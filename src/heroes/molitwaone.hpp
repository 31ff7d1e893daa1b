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

  // Saved, in the order of the record "MO".
  int32_t eggpas = 0;
  int32_t countbressa = 0;
  int32_t bressaone = 0;
  int32_t lvlbressa = 1;
  int32_t countorlith = 0;
  int32_t orlithone = 0;
  int32_t lvlorlith = 1;
  int32_t countwendral = 0;
  int32_t countnerith = 0;
  int32_t countseffa = 0;
  int32_t countvardun = 0;
  int32_t vardunone = 0;
  int32_t lvlnerith = 1;
  int32_t lvlseffa = 1;
  int32_t lvlilvane = 1;
  int32_t lvlwendral = 1;
  int32_t lvlvardun = 1;
  int32_t countilvane = 0;
  int32_t greatobuchenuie = 0;
  int32_t usemessage = 0;
  int32_t questonepoyaw = 0;
  int32_t questonepoyawkills = 0;
  int32_t cubdead = 0;
  int32_t questseychas = 1;
  int32_t usemessagetwo = 0;
  int32_t usemessagethree = 1;
  int32_t glawapofonu1 = 0;
  int32_t glawapofonu2 = 0;
  int32_t glawapofonu3 = 0;
  int32_t glawapofonu4 = 0;
  int32_t glawapofonu5 = 0;
  int32_t glawause1 = 1;  // the glawause flags are kept in the save but nothing reads them
  int32_t glawause2 = 0;
  int32_t glawause3 = 0;
  int32_t glawause4 = 0;
  int32_t spasprawa = 0;
  int32_t cubdead2 = 0;
  int32_t usemessagefo = 0;
  int32_t lvlpimsy = 1;
  int32_t countpimsy = 0;
  int32_t pimsyone = 0;
  int32_t lvlhalvra = 1;
  int32_t counthalvra = 0;
  int32_t halvraone = 0;
  int32_t spasenerg = 0;
  int32_t cubdead3 = 0;
  int32_t cubdead4 = 0;
  int32_t mobkilss17 = 0;
  int32_t sdelanamolitwa = 0;
  int32_t powup = 0;
  int32_t lvlcorvel = 1;
  int32_t countcorvel = 0;
  int32_t corvelone = 0;
  int32_t lvltindra = 1;
  int32_t counttindra = 0;
  int32_t tindraone = 0;
  int32_t gotowoenerg = 0;
  int32_t mobkilss23 = 0;
  int32_t skorrathdead = 0;
  int32_t skorrathhp = 100000000;
  int32_t skorrathpawlin = 0;
  int32_t almas = 0;

  // Not saved: they start again at 0 after a restart.
  int32_t randommol = 0;    // the last roll of prayer one
  int32_t spastavik = 0;    // the step-5 find
  int32_t nashelenerg = 0;  // energy-find parts picked up

  // Roster labels
  Obj eggpastext, countneri, countseffarr, countilvanea, counwendral, countvardunn, countpimsye,
      counthalvrai, countcorvelo, counttindrar, countorlithu, countbressau, cryscountt;
  // Chapter display
  Obj glawaregion, bgone, bgtwo, bgthre, bgfo, bgfive;
  Obj questbuttt, questbuttt2, questbuttt3, questbuttt4;
  Obj perekl2, perekl3, perekl4, perekl5;
  // Story progress labels
  Obj questonekills, vellatwoquest, questthreelvl, questfotext, questfivetext, questsix,
      questseven, questnine, questnineee, quest11text, quest12text, quest13text, quest14text,
      quest15text, quest16text, quest162text, quest17text, quest18text, quest19text, quest20text,
      quest23text, quest24text, quest26text;
  // The four story boards
  Obj quest1, quest2, quest3, quest4, quest5, quest6, quest7, quest8;
  Obj bquest1, bquest2, bquest3, bquest4, bquest5, bquest6, bquest7, bquest8;
  Obj cquest1, cquest2, cquest3, cquest4, cquest5, cquest6, cquest7, cquest8;
  Obj dquest1, dquest2, dquest3, dquest4, dquest5, dquest6, dquest7;
  Obj dquest8;  // bound, never shown or hidden: step 28 is the last, on dquest7
  // Energy find and letter five
  Obj nahodpart1, nahodpart2, nahodpart3, pismofive;
  // Prayer one
  Obj tavikwendral, wendral1, wendral2, wendral3, wendral4, wendralwendral, wendralvardun,
      wendralnerith, wipalneri, wipalseffa, wipalwendral, wipalvardun, persvardun,
      wipalatochnoneri, wipaltochnovardun, wipmaterialvardun;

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
  static constexpr auto record = makeRecord<Self>(
      "MO", "Moave", QF(eggpas), QF(countbressa), QF(bressaone), QF(lvlbressa), QF(countorlith),
      QF(orlithone), QF(lvlorlith), QF(countwendral), QF(countnerith), QF(countseffa),
      QF(countvardun), QF(vardunone), QF(lvlnerith), QF(lvlseffa), QF(lvlilvane), QF(lvlwendral),
      QF(lvlvardun), QF(countilvane), QF(greatobuchenuie), QF(usemessage), QF(questonepoyaw),
      QF(questonepoyawkills), QF(cubdead), QF(questseychas), QF(usemessagetwo),
      QF(usemessagethree), QF(glawapofonu1), QF(glawapofonu2), QF(glawapofonu3), QF(glawapofonu4),
      QF(glawapofonu5), QF(glawause1), QF(glawause2), QF(glawause3), QF(glawause4), QF(spasprawa),
      QF(cubdead2), QF(usemessagefo), QF(lvlpimsy), QF(countpimsy), QF(pimsyone), QF(lvlhalvra),
      QF(counthalvra), QF(halvraone), QF(spasenerg), QF(cubdead3), QF(cubdead4), QF(mobkilss17),
      QF(sdelanamolitwa), QF(powup), QF(lvlcorvel), QF(countcorvel), QF(corvelone), QF(lvltindra),
      QF(counttindra), QF(tindraone), QF(gotowoenerg), QF(mobkilss23), QF(skorrathdead),
      QF(skorrathhp), QF(skorrathpawlin), QF(almas));
  static constexpr std::array fields{QF(randommol), QF(spastavik), QF(nashelenerg)};
  static constexpr std::array refs{
      QR(eggpastext), QR(countneri), QR(countseffarr), QR(countilvanea), QR(counwendral),
      QR(countvardunn), QR(countpimsye), QR(counthalvrai), QR(countcorvelo), QR(counttindrar),
      QR(countorlithu), QR(countbressau), QR(cryscountt),
      QR(glawaregion), QR(bgone), QR(bgtwo), QR(bgthre), QR(bgfo), QR(bgfive),
      QR(questbuttt), QR(questbuttt2), QR(questbuttt3), QR(questbuttt4),
      QR(perekl2), QR(perekl3), QR(perekl4), QR(perekl5),
      QR(questonekills), QR(vellatwoquest), QR(questthreelvl), QR(questfotext),
      QR(questfivetext), QR(questsix), QR(questseven), QR(questnine), QR(questnineee),
      QR(quest11text), QR(quest12text), QR(quest13text), QR(quest14text), QR(quest15text),
      QR(quest16text), QR(quest162text), QR(quest17text), QR(quest18text), QR(quest19text),
      QR(quest20text), QR(quest23text), QR(quest24text), QR(quest26text),
      QR(quest1), QR(quest2), QR(quest3), QR(quest4), QR(quest5), QR(quest6), QR(quest7),
      QR(quest8),
      QR(bquest1), QR(bquest2), QR(bquest3), QR(bquest4), QR(bquest5), QR(bquest6), QR(bquest7),
      QR(bquest8),
      QR(cquest1), QR(cquest2), QR(cquest3), QR(cquest4), QR(cquest5), QR(cquest6), QR(cquest7),
      QR(cquest8),
      QR(dquest1), QR(dquest2), QR(dquest3), QR(dquest4), QR(dquest5), QR(dquest6), QR(dquest7),
      QR(dquest8),
      QR(nahodpart1), QR(nahodpart2), QR(nahodpart3), QR(pismofive),
      QR(tavikwendral), QR(wendral1), QR(wendral2), QR(wendral3), QR(wendral4),
      QR(wendralwendral), QR(wendralvardun), QR(wendralnerith), QR(wipalneri), QR(wipalseffa),
      QR(wipalwendral), QR(wipalvardun), QR(persvardun), QR(wipalatochnoneri),
      QR(wipaltochnovardun), QR(wipmaterialvardun)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
