#include "heroes/molitwaone.hpp"

#include <utility>

#include "core/world.hpp"
#include "heroes/prayer.hpp"
#include "heroes/roster.hpp"
#include "progress/quest1.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace {

using M = molitwaone;

// Prayer one: three common heroes whose objects it clears when the roll is not theirs, and
// Vardun, whose objects stay as they are until his next win.
constexpr std::array<Obj M::*, 9> kPrayerOneHiddenFirst{
    &M::wendral1,   &M::wendral2,    &M::wendral3,    &M::wendral4,  &M::wipalneri,
    &M::wipalseffa, &M::wipalwendral, &M::wipalvardun, &M::persvardun};
constexpr std::array<PrayerOutcome<M>, 4> kPrayerOne{{
    {1, 30, Wendral, &M::wendralwendral, &M::wipalwendral, nullptr, true},
    {31, 60, Seffa, &M::wendral2, &M::wipalseffa, nullptr, true},
    {61, 90, Nerith, &M::wendralnerith, &M::wipalatochnoneri, nullptr, true},
    {91, 100, Vardun, &M::wendralvardun, &M::wipaltochnovardun, &M::wipmaterialvardun, false},
}};

// Levels that reach a hero's 10th level raise the story's "hero raised" mark; Bressa's do not.
constexpr std::array<HeroId, 10> kRaisingHeroes{Seffa,  Ilvane, Nerith, Halvra, Vardun,
                                                Pimsy,  Wendral, Tindra, Corvel, Orlith};
constexpr int32_t kRaisedLevel = 10;

struct Background {
  int32_t M::*flag;
  Obj M::*scenery;
  std::string_view region;
  int32_t firstLevel;  // the first level of the chapter that forces it
};
constexpr std::array<Background, 5> kBackgrounds{{
    {&M::glawapofonu1, &M::bgone, " АСТЕНХОЛЬД", 1},
    {&M::glawapofonu2, &M::bgtwo, " ДВОР ОМБРЕЛ", 100},
    {&M::glawapofonu3, &M::bgthre, " ДЕРЕВНЯ ДАЛВЕНН", 200},
    {&M::glawapofonu4, &M::bgfo, " КОЛОННЫ ЭРРАНА", 300},
    {&M::glawapofonu5, &M::bgfive, " ХРЕБЕТ БРАККАР", 400},
}};

// Chapter N + 1 opens the switch to background N + 1.
constexpr std::array<Obj M::*, 4> kChapterSwitches{&M::perekl2, &M::perekl3, &M::perekl4,
                                                   &M::perekl5};

// Story progress labels: prefix, the counter, suffix. The texts are Russian in both languages.
struct Progress {
  Obj M::*label;
  std::string_view prefix;
  int32_t (*value)(World&, const M&);
  std::string_view suffix;
};
template <int32_t Story::*F>
int32_t storyValue(World& w, const M&) { return storyState(w).*F; }
int32_t money(World& w, const M&) { return player(w).money; }
int32_t level(World& w, const M&) { return player(w).level; }
int32_t damage(World& w, const M&) { return player(w).damage; }
int32_t superStrike(World& w, const M&) { return w.get<spellbuy1>().levelsuperudar; }
int32_t itemNine(World& w, const M&) { return w.get<buy9>().level; }
int32_t itemTen(World& w, const M&) { return w.get<buy10>().level; }
int32_t skinTwo(World& w, const M&) { return w.get<sprite2buy>().skin2active; }

constexpr std::array<Progress, 23> kProgress{{
    {&M::questonekills, "УБИТО ", &storyValue<&Story::stepOneKills>, "/30"},
    {&M::vellatwoquest, "ВАША ВЕЛЛА: ", &money, "/450"},
    {&M::questthreelvl, "ВАШ УРОВЕНЬ: ", &level, "/20"},
    {&M::questfotext, "УБИТО ", &storyValue<&Story::clickBoss1Kills>, "/1"},
    {&M::questfivetext, "СПАСЕНО ", &storyValue<&Story::foundStep5>, "/1"},
    {&M::questsix, "ВАШ УРОН ", &damage, "/300"},
    {&M::questseven, "УРОВЕНЬ ", &level, "/95"},
    {&M::questnine, "ПРАВА ", &storyValue<&Story::foundStep8>, "/1"},
    {&M::questnineee, "УБИТО ", &storyValue<&Story::clickBoss2Kills>, "/1"},
    {&M::quest11text, "УРОВЕНЬ ", &superStrike, "/15"},
    {&M::quest12text, "КУПЛЕНО ", &itemNine, "/1"},
    {&M::quest13text, "КУПЛЕНО ", &skinTwo, "/1"},
    {&M::quest14text, "МОНСТР ", &storyValue<&Story::foundStep15>, "/1"},
    {&M::quest15text, "УБИТО  ", &storyValue<&Story::clickBoss1HardKills>, "/1"},
    {&M::quest16text, "КУПЛЕНО ", &itemTen, "/1"},
    {&M::quest162text, "УБИТО ", &storyValue<&Story::killsStep17>, "/40"},
    {&M::quest17text, "КУПЛЕНО ", &storyValue<&Story::prayedStep18>, "/1"},
    {&M::quest18text, "ПОВЫШЕНО ", &storyValue<&Story::heroRaised>, "/1"},
    {&M::quest19text, "УРОН ", &damage, "/3333"},
    {&M::quest20text, "УРОВЕНЬ ", &level, "/295"},
    {&M::quest23text, "УБИТО ", &storyValue<&Story::killsStep23>, "/41"},
    {&M::quest24text, "УБИТО ", &storyValue<&Story::clickBoss2HardKills>, "/2"},
    {&M::quest26text, "УРОВЕНЬ ", &level, "/360"},
}};

// The four story boards. Their ranges overlap at steps 8, 15 and 22, which are the last panel of
// one board and the first of the next.
struct Board {
  int32_t firstStep, lastStep;
  std::array<Obj M::*, 8> panels;  // the first lastStep - firstStep + 1 are used
};
constexpr std::array<Board, 4> kBoards{{
    {1, 8, {&M::quest1, &M::quest2, &M::quest3, &M::quest4, &M::quest5, &M::quest6, &M::quest7,
            &M::quest8}},
    {8, 15, {&M::bquest1, &M::bquest2, &M::bquest3, &M::bquest4, &M::bquest5, &M::bquest6,
             &M::bquest7, &M::bquest8}},
    {15, 22, {&M::cquest1, &M::cquest2, &M::cquest3, &M::cquest4, &M::cquest5, &M::cquest6,
              &M::cquest7, &M::cquest8}},
    {22, 28, {&M::dquest1, &M::dquest2, &M::dquest3, &M::dquest4, &M::dquest5, &M::dquest6,
              &M::dquest7, nullptr}},
}};

constexpr int32_t kStepOneKills = 30;
constexpr int32_t kLetterFiveLevel = 50;

}  // namespace

void molitwaone::OnClick() {
  const PrayerParts parts{player(hub), *this, storyState(hub), hub.get<ac1>(), hub.random()};
  pray(parts, *this, randommol, tavikwendral, kPrayerOneHiddenFirst, kPrayerOne);
}

void molitwaone::step() {
  refreshRoster();
  markHeroRaised();
  backgroundFromLevel();
  showChapter();
  showQuestBoardButtons();
  showChapterSwitches();
  advanceEnergyFind();
  markStepOneKills();
  refreshProgressLabels();
  showStoryPanels();
  showLetterFive();
}

void molitwaone::refreshRoster() {
  eggpastext.setNumber(eggpas);
  for (int h = 0; h < kHeroCount; ++h) soulLabel[h].setNumber(souls[h]);
  cryscountt.setNumber(player(hub).crystall);
}

void molitwaone::markHeroRaised() {
  for (const HeroId h : kRaisingHeroes)
    if (heroLevel[h] >= kRaisedLevel) storyState(hub).heroRaised = 1;
}

// Below level 100 the first background is forced; on the first level of chapters 2 to 5 that
// chapter's is; at any other level the background selectors' choice stands.
void molitwaone::backgroundFromLevel() {
  const int32_t l = player(hub).level;
  if (l >= 1 && l <= 99) {
    glawapofonu1 = 1;
    return;
  }
  for (size_t n = 1; n < kBackgrounds.size(); ++n) {
    if (l != kBackgrounds[n].firstLevel) continue;
    for (size_t k = 0; k < n; ++k) this->*kBackgrounds[k].flag = 0;
    this->*kBackgrounds[n].flag = 1;
  }
}

// With several background flags on, the highest-numbered one is the one left on screen.
void molitwaone::showChapter() {
  const Background* chosen = nullptr;
  for (const Background& b : kBackgrounds)
    if (this->*b.flag == 1) chosen = &b;
  if (!chosen) return;
  glawaregion.setNumber(player(hub).glawa, "ГЛАВА: ", chosen->region);
  for (const Background& b : kBackgrounds) (this->*b.scenery).setActive(&b == chosen);
}

// Background 5 has no quest board: with it chosen all four buttons end hidden.
void molitwaone::showQuestBoardButtons() {
  if (glawapofonu1 == 1) {
    questbuttt3.hide();
    questbuttt.show();
    questbuttt2.hide();
    storyState(hub).stepOneCounting = 1;
  } else {
    questbuttt.hide();
  }
  if (glawapofonu2 == 1) {
    questbuttt3.hide();
    questbuttt.hide();
    questbuttt2.show();
  } else {
    questbuttt2.hide();
  }
  if (glawapofonu3 == 1) {
    questbuttt2.hide();
    questbuttt.hide();
    questbuttt3.show();
  } else {
    questbuttt3.hide();
  }
  if (glawapofonu4 == 1) {
    questbuttt2.hide();
    questbuttt3.hide();
    questbuttt.hide();
    questbuttt4.show();
  } else {
    questbuttt4.hide();
  }
}

// Shown once their chapter has opened, never hidden again here.
void molitwaone::showChapterSwitches() {
  const int32_t chapter = player(hub).glawa;
  for (size_t k = 0; k < kChapterSwitches.size(); ++k)
    if (chapter > static_cast<int32_t>(k) + 1) (this->*kChapterSwitches[k]).show();
}

// The energy parts appear one after another at 3 and 6 pick-ups; the ninth completes the find.
void molitwaone::advanceEnergyFind() {
  Story& story = storyState(hub);
  const int32_t parts = story.energyParts;
  if (parts == 3) {
    nahodpart1.hide();
    nahodpart2.show();
  }
  if (parts == 6) {
    nahodpart2.hide();
    nahodpart3.show();
  }
  if (parts == 9) {
    nahodpart3.hide();
    story.energyFound = 1;
  }
}

// At 30 kills the enemy cycle stops counting for step one.
void molitwaone::markStepOneKills() {
  Story& story = storyState(hub);
  if (story.stepOneKills == kStepOneKills) story.stepOneCounting = 2;
}

// Unrolled over the table, so each label's pieces and value are known where it is written.
void molitwaone::refreshProgressLabels() {
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((this->*kProgress[I].label)
         .setNumber(kProgress[I].value(hub, *this), kProgress[I].prefix, kProgress[I].suffix),
     ...);
  }(std::make_index_sequence<kProgress.size()>{});
}

// A board whose range does not hold the step is left as it is, so a finished board keeps its
// last panel; a step outside 1 to 28 touches no board.
void molitwaone::showStoryPanels() {
  const int32_t s = storyState(hub).step;
  for (const Board& b : kBoards) {
    if (s < b.firstStep || s > b.lastStep) continue;
    const int32_t used = b.lastStep - b.firstStep + 1;
    for (int32_t i = 0; i < used; ++i)
      (this->*b.panels[static_cast<size_t>(i)]).setActive(i == s - b.firstStep);
  }
}

void molitwaone::showLetterFive() {
  const int32_t claimed = storyState(hub).letterTwoClaimed;
  if (player(hub).level >= kLetterFiveLevel && claimed == 0) pismofive.show();
  if (claimed > 0) pismofive.hide();
}

}  // namespace quir
