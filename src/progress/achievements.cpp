#include "progress/achievements.hpp"

#include "core/player.hpp"
#include "core/world.hpp"
#include "heroes/premium_heroes.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace {

using namespace achievements;

// One achievement line: its counter, its stage flags and targets, and its part of the panel.
struct Line {
  int32_t ac1::*counter;
  std::array<int32_t ac1::*, kTiers> stages;
  int32_t ac1::*finished;
  std::array<int32_t, kTiers> targets;
  std::array<std::string_view, kTiers> suffixes;
  std::array<Obj ac1::*, kTiers> buttons;
  Obj ac1::*progress, ac1::*badge, ac1::*block, ac1::*mark, ac1::*done;
};

constexpr Line kLineTable[kLines] = {
    {&ac1::ach1prisiw,
     {&ac1::stadiyach1, &ac1::stadiyach2, &ac1::stadiyach3, &ac1::stadiyach4},
     &ac1::stadiyakonec,
     {5, 15, 30, 50},
     {"/5", "/15", "/30", "/50"},
     {&ac1::achiev1but1, &ac1::achiev1but2, &ac1::achiev1but3, &ac1::achiev1but4},
     &ac1::ach1sdelanotext, &ac1::achievpoluchsnak1, &ac1::skolkosdelattext, &ac1::galkasabrat1,
     &ac1::itogtext},
    {&ac1::ach2hero,
     {&ac1::stadiyach12, &ac1::stadiyach22, &ac1::stadiyach32, &ac1::stadiyach42},
     &ac1::stadiyakonec2,
     {3, 6, 8, 10},
     {"/3", "/6", "/8", "/10"},
     {&ac1::achiev2but1, &ac1::achiev2but2, &ac1::achiev2but3, &ac1::achiev2but4},
     &ac1::ach2sdelanotext, &ac1::achievpoluchsnak2, &ac1::skolkosdelattext2, &ac1::galkasabrat2,
     &ac1::itogtext2},
};

constexpr int32_t kTierReward = 5;  // crystals

// Each source of a hero counts once, in this order, even if it later stops holding.
struct HeroSource {
  int32_t ac1::*check;
  bool (*holds)(World&);
};
constexpr HeroSource kHeroSources[] = {
    {&ac1::check2, +[](World& w) { return w.get<sprite2buy>().skin2active == 1; }},
    {&ac1::check3, +[](World& w) { return w.get<sprite3buy>().skin3active == 1; }},
    {&ac1::check5, +[](World& w) { return w.get<sprite4buy>().skin5active == 1; }},
    {&ac1::check6, +[](World& w) { return premiumOwned(w, PremiumVardun) == 1; }},
    {&ac1::check7, +[](World& w) { return premiumOwned(w, PremiumPimsy) == 1; }},
    {&ac1::check8, +[](World& w) { return premiumOwned(w, PremiumHalvra) == 1; }},
    {&ac1::check4, +[](World& w) { return player(w).tek_lvl > 3; }},
    {&ac1::check9, +[](World& w) { return premiumOwned(w, PremiumCorvel) == 1; }},
    {&ac1::check10, +[](World& w) { return premiumOwned(w, PremiumTindra) == 1; }},
};

}  // namespace

void achievements::claim(World& w, int line, int tier) {
  if (line < 0 || line >= kLines || tier < 0 || tier >= kTiers) return;
  const Line& l = kLineTable[line];
  ac1& a = w.get<ac1>();
  int32_t& stage = a.*l.stages[tier];
  if (stage != 1 || a.*l.counter < l.targets[tier]) return;
  // The counter is a running total: a claim does not use it up.
  sat::addTo(player(w).crystall, kTierReward);
  stage = 0;
  a.*(tier + 1 < kTiers ? l.stages[tier + 1] : l.finished) = 1;
}

void ac1::step() {
  countHeroes();
  refreshLine(0);
  refreshLine(1);
}

void ac1::countHeroes() {
  for (const HeroSource& s : kHeroSources) {
    if (this->*s.check != 0 || !s.holds(hub)) continue;
    this->*s.check = 1;
    sat::addTo(ach2hero, 1);
  }
}

// The shared badge ends each step in the state of the last open tier written, so the hero
// line's open tier decides it while that line is unfinished.
void ac1::refreshLine(int line) {
  const Line& l = kLineTable[line];
  const int32_t count = this->*l.counter;
  for (int t = 0; t < kTiers; ++t) {
    const Obj& button = this->*l.buttons[t];
    if (this->*l.stages[t] != 1) {
      button.hide();
      continue;
    }
    button.show();
    (this->*l.progress).setNumber(count, {}, l.suffixes[t]);
    const bool reached = count >= l.targets[t];
    (this->*l.badge).setActive(reached);
    obssnak.setActive(reached);
  }
  if (this->*l.finished == 1) {
    (this->*l.block).hide();
    (this->*l.mark).hide();
    (this->*l.done).show();
  }
}

}  // namespace quir
