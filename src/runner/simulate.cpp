/*
 * Plays the game by itself for hours of game time under a fixed policy and reports how it
 * progressed. The constructor checks the options, copies a stored game if one is given, and
 * resolves every control, panel and price once; a problem found there must stop the caller before
 * run(). In run(), each step taps, advances the world and calls observe(), which compares the
 * game's counters with those of the step before to find kills and milestones; once a game second
 * the policy also presses buttons and buys. The samples and milestones gathered this way feed the
 * text summary, the CSV table and the SVG chart.
 */
#include "runner/simulate.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "bosses/boss_tables.hpp"
#include "bosses/fight_timers.hpp"
#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "heroes/roster.hpp"
#include "progress/quest1.hpp"
#include "progress/story.hpp"
#include "runner/runner.hpp"
#include "shop/abilities.hpp"
#include "shop/currency.hpp"
#include "shop/weapons.hpp"

namespace quir {

namespace {

// The player policies. Each does everything the ones above it do.
struct PolicyRow {
  std::string_view name;
  bool taps;  // taps the enemy (or the boss being fought) --taps times a second
  bool buys;  // buys whatever raises damage most per vella or crystal spent
};
// A row's index is the policy's rank, so the order matters. The last two rows have the same flags:
// "full" differs from "buyer" only in being allowed the rank 3 rows of kActions.
constexpr std::array<PolicyRow, 4> kPolicies{{
    {"idle", false, false},
    {"tapper", true, false},
    {"buyer", true, true},
    {"full", true, true},
}};

// What a tap hits: the first of these controls the player can press, a boss only while its
// fight's countdown is on screen.
struct TapRow {
  // An empty `during` means the target has no condition.
  std::string_view handler;
  std::string_view during;
};
// Order is priority. The plain enemy has no condition and must stay last, or a boss on screen
// would get no taps.
constexpr std::array<TapRow, 4> kTapTargets{{
    {"clickboss1.OnClick", "boss1_countdown"},
    {"clickboss2.OnClick", "boss2_countdown"},
    {"clickboss3.OnClick", "boss3_countdown"},
    {"Game.OnClick", ""},
}};

// Controls pressed whenever they can be, at most once per `every` seconds of game time, by the
// policies from `rank` on (0 idle ... 3 full); `video` ones only with --videos. A fight is only
// started when the damage of its ten seconds covers the boss's `hp`, and not while `notDuring`
// (its countdown) is on screen.
struct ActionRow {
  // act() runs once a game second, so an `every` below 1 means each time it runs. An `hp` of 0
  // asks for no damage.
  std::string_view handler;
  double every;
  int rank;
  bool video;
  int32_t hp = 0;
  std::string_view notDuring = {};
};
// Each row in use must name a handler that some control of the scene runs, or the simulation
// refuses to start. Step 25 of the story has no row, since it is claimed by typing an answer and
// not by a press. Within one pass the rows are tried from top to bottom.
constexpr ActionRow kActions[] = {
    // what any player must answer: the tutorial, the language, the idle check
    {"obuchenie.OnClick", 0.2, 0, false},
    {"obuchclick.OnClick", 0.2, 0, false},
    {"endobuch.OnClick", 0.2, 0, false},
    {"Game.EngLan", 1, 0, false},
    {"englang.OnClick", 1, 0, false},
    {"afkgalka.OnClick", 1, 0, false},
    // the full player
    {"molitwaone.OnClick", 5, 3, false},
    {"molitwatwo.OnClick", 5, 3, false},
    {"molitwathree.OnClick", 5, 3, false},
    {"molitwafo.OnClick", 5, 3, false},
    {"openloot1.OnClick", 2, 3, false},
    {"openloot2.OnClick", 2, 3, false},
    {"questopen.OnClick", 30, 3, false},
    {"quest1.OnClick", 5, 3, false},
    {"aquestone.OnClick", 5, 3, false},
    {"aquesttwo.OnClick", 5, 3, false},
    {"aquestthree.OnClick", 5, 3, false},
    {"aquestfo.OnClick", 5, 3, false},
    {"aquestfive.OnClick", 5, 3, false},
    {"aquestsix.OnClick", 5, 3, false},
    {"aquestseven.OnClick", 5, 3, false},
    {"aquestate.OnClick", 5, 3, false},
    {"aquestnine.OnClick", 5, 3, false},
    {"aquestten.OnClick", 5, 3, false},
    {"aquest11.OnClick", 5, 3, false},
    {"aquest12.OnClick", 5, 3, false},
    {"aquest13.OnClick", 5, 3, false},
    {"aquest14.OnClick", 5, 3, false},
    {"aquest15.OnClick", 5, 3, false},
    {"aquest16.OnClick", 5, 3, false},
    {"aquest17.OnClick", 5, 3, false},
    {"aquest18.OnClick", 5, 3, false},
    {"aquest19.OnClick", 5, 3, false},
    {"aquest20.OnClick", 5, 3, false},
    {"aquest21.OnClick", 5, 3, false},
    {"aquest22.OnClick", 5, 3, false},
    {"aquest23.OnClick", 5, 3, false},
    {"aquest24.OnClick", 5, 3, false},
    {"aquest26.OnClick", 5, 3, false},
    {"aquest27.OnClick", 5, 3, false},
    {"getac1.OnClick", 10, 3, false},
    {"getac12.OnClick", 10, 3, false},
    {"getac13.OnClick", 10, 3, false},
    {"getac14.OnClick", 10, 3, false},
    {"getac2.OnClick", 10, 3, false},
    {"getac22.OnClick", 10, 3, false},
    {"getac32.OnClick", 10, 3, false},
    {"getac42.OnClick", 10, 3, false},
    {"sprite2buy.OnClick", 30, 3, false},
    {"sprite3buy.OnClick", 30, 3, false},
    {"sprite4buy.OnClick", 30, 3, false},
    {"kolotitbossa.OnClick", 5, 3, false, kRegularBosses[0][0].fullHealth, "boss1_countdown"},
    {"boss1script.OnClick", 0.5, 3, false},
    {"kolotitbossa2.OnClick", 5, 3, false, kRegularBosses[1][0].fullHealth, "boss2_countdown"},
    {"boss3script.OnClick", 0.5, 3, false},
    {"kolotitboss3.OnClick", 5, 3, false, kDragonHealth, "boss3_countdown"},
    {"boss5cript.OnClick", 0.5, 3, false},
    {"gogoaren.OnClick", 10, 3, false},
    {"lvl2rew.OnClick", 5, 3, false},
    {"lvl2prem.OnClick", 5, 3, false},
    {"regefree.OnClick", 5, 3, false},
    {"freedovogem.OnClick", 5, 3, false},
    {"doublegoldp.OnClick", 5, 3, false},
    {"regeexpone.OnClick", 5, 3, false},
    {"regeexptwo.OnClick", 5, 3, false},
    {"expgetloot.OnClick", 5, 3, false},
    {"expgetloottw.OnClick", 5, 3, false},
    // rewarded videos
    {"adthree.OnClick", 30, 3, true},
    {"yesshemchug.OnClick", 30, 3, true},
    {"doublegold.OnClick", 30, 3, true},
    {"buttonda.OnClick", 1, 3, true},
    {"buttonda2.OnClick", 1, 3, true},
    {"butda2.OnClick", 1, 3, true},
    {"butda3.OnClick", 1, 3, true},
    {"adsarena.OnClick", 30, 3, true},
};

// A fight panel closes only when its boss dies (a lost fight stays on screen).
constexpr std::array<std::string_view, 3> kFightPanels{"boss1_fight", "boss2_fight",
                                                       "boss3_fight"};

// Read with the same index as kHeroes, so the two must stay in the same order.
constexpr std::array<std::string_view, kHeroCount> kHeroNames{
    "Nerith", "Seffa", "Ilvane", "Wendral", "Vardun", "Pimsy",
    "Halvra", "Corvel", "Tindra", "Orlith", "Bressa"};

// Also bounds the time between samples, at 8760 * 3600 = 31536000 seconds.
constexpr int kMostHours = 24 * 365;
constexpr int kMostTaps = 100;

// Rounds to the nearest second and lets the hours grow past 24: 3725.4 becomes 1:02:05.
std::string clock(double t) {
  const auto s = static_cast<long>(std::llround(t));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

}  // namespace

// A handler with the scene objects that run it, looked up once so that a step needs no search by
// name. For the objects it waits on, -1 means no condition.
struct Simulation::Control {
  std::string handler;
  std::vector<int32_t> objects;  // every control that runs this handler
  double every = 0, next = 0;
  int32_t hp = 0;
  int32_t during = -1;  // a tap target: only while this object can be seen
  int32_t notDuring = -1;  // an action: not while this object can be seen
};

// One thing the buyer can buy: the game's own table row gives what it adds, the game's own
// counters what it costs now.
struct Simulation::Purchase {
  Control control;
  Currency currency;
  // A pointer, not a value: prices that grow are read afresh at each decision, straight from the
  // game.
  const int32_t* price;
  int32_t damage, damageSec;
  double blockedUntil = 0;  // refused although it seemed affordable: left alone for a while
};

// What the milestones are judged from: the counters as the previous step left them.
struct Simulation::Tracker {
  // The first observe() fills these in. Until `started` is set nothing is compared with them.
  int32_t chapter, level, killstat, miniboss, quest;
  std::array<bool, kHeroCount> heroes{};
  std::array<int32_t, kFightPanels.size()> banners{};
  std::array<bool, 8> minibossSeen{};
  int64_t kills = 0;
  int32_t bosses = 0, minibosses = 0;
  bool started = false;
};

// Any bad option or missing name leaves a message in problem_, and the object must then not be
// run. The early returns leave the world unbuilt.
Simulation::Simulation(const SimOptions& options) : options_(options), host_(options.seed) {
  const auto* policy = std::find_if(kPolicies.begin(), kPolicies.end(),
                                    [&](const PolicyRow& p) { return p.name == options.policy; });
  if (policy == kPolicies.end()) {
    problem_ = "unknown policy " + options.policy + " (idle, tapper, buyer or full)";
    return;
  }
  // Each bound keeps a run finite and its samples in memory: a year of game time, a sample a
  // second at most, and taps no finger (nor the step's tap loop) could keep up beyond.
  if (!(options.hours > 0 && options.hours <= kMostHours)) {
    problem_ = "--hours must be more than 0 and at most " + std::to_string(kMostHours) +
               " (a year of game time)";
    return;
  }
  // Negated like the other bounds so that nan, which strtod accepts, is refused: it fails every
  // comparison.
  if (!(options.every >= 1 && options.every <= kMostHours * 3600)) {
    problem_ = "--every must be from 1 to " + std::to_string(kMostHours * 3600) +
               " seconds (a year)";
    return;
  }
  if (!(options.taps >= 0 && options.taps <= kMostTaps)) {
    problem_ = "--taps must be from 0 to " + std::to_string(kMostTaps) + " a second";
    return;
  }
  // The position in the table decides which actions are taken up below.
  rank_ = static_cast<int>(policy - kPolicies.begin());
  tapping_ = policy->taps;
  buying_ = policy->buys;
  if (!options.storePath.empty()) {
    // The game to play on from must be there: a fresh one is had without --store.
    if (!std::ifstream(options.storePath)) {
      problem_ = "cannot read the store file " + options.storePath;
      return;
    }
    FileStore file(options.storePath);
    if (!file.openProblem().empty()) {
      problem_ = file.openProblem();
      return;
    }
    // The entries are copied into the host's own store, so the run's saves go there and not to the
    // file. This has to happen before the world is built on that platform, or the game would start
    // from nothing.
    for (const std::string& k : file.keys()) host_.store.set(k, *file.get(k));
  }
  host_.ads.ready_ = options.videos;
  world_ = std::make_unique<World>(host_.platform);

  // From here on a missing name sets problem_ but the building goes on; the single check near the
  // end stops it. Of several problems the last one is kept.
  const auto& objects = world_->scene().source().objects;
  std::unordered_map<std::string_view, int32_t> ids;
  // If two objects share a name, emplace keeps the first. The keys are views of the scene's own
  // names, and the map lives only inside this constructor.
  for (size_t i = 0; i < objects.size(); ++i) ids.emplace(objects[i].name, static_cast<int32_t>(i));

  auto control = [&](std::string_view handler, double every) {
    Control c{std::string(handler), {}, every, 0};
    for (size_t i = 0; i < objects.size(); ++i)
      for (const std::string& p : objects[i].presses)
        if (std::string_view(p).substr(0, p.find(':')) == handler)
          c.objects.push_back(static_cast<int32_t>(i));
    if (c.objects.empty()) problem_ = "no control runs " + std::string(handler);
    return c;
  };
  auto object = [&](std::string_view name) {
    // An empty name is no error: -1 stands for "no condition" in Control.
    if (name.empty()) return -1;
    const auto found = ids.find(name);
    if (found == ids.end()) problem_ = "no object " + std::string(name);
    return found == ids.end() ? -1 : found->second;
  };
  for (const TapRow& t : kTapTargets) {
    taps_.push_back(control(t.handler, 0));
    taps_.back().during = object(t.during);
  }
  for (const ActionRow& a : kActions)
    if (a.rank <= rank_ && (!a.video || options.videos)) {
      actions_.push_back(control(a.handler, a.every));
      actions_.back().hp = a.hp;
      actions_.back().notDuring = object(a.notDuring);
    }
  // Pushed in the order of kFightPanels, since observe() uses the same index for both.
  for (const std::string_view f : kFightPanels) fightPanels_.push_back(object(f));
  for (int n = 1; n <= kWeaponCount; ++n) {
    const WeaponRow& w = weapon(n);
    // The address of the game's own price counter is kept, so the world must outlive the
    // purchases.
    purchases_.push_back(Purchase{control(std::string(w.component) + ".OnClick", 0), w.currency,
                                  &weaponPrice(*world_, n), w.damage, w.damageSec});
  }
  for (const AbilityRow& a : kAbilities) {
    // An ability whose price grows has this field in the game, and its live value is used. For the
    // others the fixed price in the table row is enough.
    const FieldAccess* growing = world_->field(std::string(a.component) + ".pricesecone");
    purchases_.push_back(Purchase{control(std::string(a.component) + ".OnClick", 0), a.currency,
                                  growing ? growing->i : &a.price, 0, a.damageSec});
  }
  if (!problem_.empty()) return;
  tracker_ = std::make_unique<Tracker>();
  // With `started` still false this only takes a snapshot.
  observe();  // the starting point: what the store already holds is no milestone
}

Simulation::~Simulation() = default;

// Presses the first control of the handler that the player can reach, as a finger would.
bool Simulation::press(const Control& c) {
  for (const int32_t o : c.objects)
    if (world_->press(o)) return true;
  return false;
}

void Simulation::tap() {
  // One tap lands on one target at most. If the boss's countdown is on screen but the press is
  // refused, the tap goes on to the next target.
  for (const Control& c : taps_)
    if ((c.during < 0 || world_->reachable(c.during)) && press(c)) return;
}

void Simulation::act() {
  // The estimate is what ten seconds of tapping and passive damage would do. With damage 50, 5
  // taps a second and 100 damage a second it is (50 * 5 + 100) * 10 = 3500, so a boss of 4000 is
  // left alone. The taps are a double, so the product cannot overflow an int.
  const Player& g = player(*world_);
  const double fight = (g.damage * options_.taps + world_->get<passivedamage>().damage_sec) *
                       double{kFightSeconds};
  for (Control& c : actions_) {
    if (t_ < c.next || fight < c.hp || (c.notDuring >= 0 && world_->reachable(c.notDuring)))
      continue;
    // The waiting time starts only after a press that worked. A control that is not on screen yet
    // is tried again at the next pass, so it is pressed soon after it appears.
    if (press(c)) {
      c.next = t_ + c.every;
    }
  }
}

// The buyer: in each currency, the affordable purchase that adds the most damage a second per
// unit spent (a point of tap damage counts --taps times), again until nothing is affordable.
void Simulation::buy() {
  World& w = *world_;
  const double taps = options_.taps;
  // The currencies are handled one after the other, because the value per unit of one cannot be
  // weighed against the other.
  for (const Currency currency : {Currency::Vella, Currency::Crystals}) {
    // The bound keeps one pass finite even when purchases stay affordable; what is left waits for
    // the next second.
    for (int round = 0; round < 64; ++round) {
      // A reference to the live balance: the comparison after the press depends on seeing it
      // change.
      const int32_t& stock = stockOf(w, currency);
      Purchase* best = nullptr;
      double bestValue = 0;
      for (Purchase& p : purchases_) {
        if (p.currency != currency || t_ < p.blockedUntil) continue;
        const int32_t price = *p.price;
        // A price of 0 or less would break the division below, so such a purchase is passed over.
        if (price <= 0 || !covers(stock, price)) continue;
        // With damage 3, damage per second 4, 5 taps a second and a price of 100, the value is (3
        // * 5 + 4) / 100 = 0.19.
        const double value = (p.damage * taps + p.damageSec) / price;
        // Starting from 0 with a strict comparison, a purchase that adds nothing is never picked,
        // and of two equal ones the earlier wins. Whether a control can be reached is asked only
        // for a new best.
        if (value > bestValue && std::any_of(p.control.objects.begin(), p.control.objects.end(),
                                             [&](int32_t o) { return w.reachable(o); })) {
          best = &p;
          bestValue = value;
        }
      }
      if (!best) break;
      const int32_t before = stock;
      press(best->control);
      // An unchanged balance means nothing was bought. Without the pause of 60 game seconds the
      // same purchase would come out best in each following round and keep the others from being
      // bought.
      if (stock == before) best->blockedUntil = t_ + 60;  // refused: a cap, a rule of its own
    }
  }
}

// Must run after every step: a flag that rose and fell between two calls would go unnoticed. All
// comparisons come before the snapshot at the end is renewed.
void Simulation::observe() {
  World& w = *world_;
  Tracker& k = *tracker_;
  const Player& g = player(w);
  const molitwaone& m = w.get<molitwaone>();
  const int32_t quest = w.get<quest1>().tek_quest;
  std::array<bool, kHeroCount> heroes{};
  // The two kinds of hero are counted differently: a rare one is unlocked by its owned flag, the
  // others by having any souls.
  for (size_t i = 0; i < kHeroes.size(); ++i)
    heroes[i] = kHeroes[i].rare ? m.owned[i] == 1 : m.souls[i] > 0;
  std::array<int32_t, kFightPanels.size()> banners{};
  for (size_t i = 0; i < kFightPanels.size(); ++i)
    banners[i] = world_->reachable(fightPanels_[i]);
  if (k.started) {
    // A level counts as ten kills, with killstat as the part of the current level. From level 5
    // with 8 kills to level 6 with 1 gives 10 * 1 + (1 - 8) = 3. The widening to 64 bits comes
    // before the arithmetic.
    k.kills += int64_t{10} * (int64_t{g.level} - k.level) + (int64_t{g.killstat} - k.killstat);
    // writeChart() reads the chapter's number back out of this text, so the word "chapter", the
    // space and the number must stay in this form. A rise of two chapters within one step gives
    // one milestone, for the later chapter.
    if (g.glawa > k.chapter)
      milestones_.push_back({t_, "chapter " + std::to_string(g.glawa) + " (level " +
                                     std::to_string(g.level) + ")"});
    // The end of a mini-boss shows as its flag falling from 1 to 0 between two steps. Each one is
    // counted, but only the first of each kind becomes a milestone.
    if (k.miniboss == 1 && g.minibossactive == 0) {
      ++k.minibosses;
      const size_t which = static_cast<size_t>(g.currentminiboss) % k.minibossSeen.size();
      if (!k.minibossSeen[which]) {
        k.minibossSeen[which] = true;
        milestones_.push_back({t_, "mini-boss " + std::to_string(which + 1) +
                                       " first beaten (level " + std::to_string(g.level) + ")"});
      }
    }
    // If the current quest goes from 3 to 5 in one step, quests 3 and 4 are both recorded.
    for (int32_t q = k.quest; q < quest; ++q)  // one press runs on through every quest that holds
      milestones_.push_back({t_, "quest " + std::to_string(q) + " done"});
    for (size_t i = 0; i < heroes.size(); ++i)
      if (heroes[i] && !k.heroes[i])
        milestones_.push_back({t_, "hero " + std::string(kHeroNames[i]) + " unlocked"});
    for (size_t i = 0; i < banners.size(); ++i)
      if (!banners[i] && k.banners[i]) {
        ++k.bosses;
        if (k.bosses == 1) milestones_.push_back({t_, "first boss beaten"});
      }
  }
  k.started = true;
  k.chapter = g.glawa;
  k.level = g.level;
  k.killstat = g.killstat;
  k.miniboss = g.minibossactive;
  k.quest = quest;
  k.heroes = heroes;
  k.banners = banners;
}

Sample Simulation::sample() const {
  World& w = *world_;
  const Player& g = player(w);
  // Filled by position, so the order must follow the members of Sample. Most values are integers,
  // and two swapped ones would still compile.
  return Sample{t_,
                g.level,
                g.glawa,
                g.tek_lvl,
                g.damage,
                w.get<passivedamage>().damage_sec,
                g.money,
                g.crystall,
                tracker_->kills,
                tracker_->bosses,
                w.get<quest1>().tek_quest,
                storyState(w).step};
}

// Call it once, and only when problem() is empty. With a step of 0.02 seconds, one hour is 180000
// steps, 50 to the game second.
void Simulation::run(std::ostream* progress) {
  World& w = *world_;
  const double dt = host_.platform.settings.physicsStep;
  const auto steps = static_cast<int64_t>(std::llround(options_.hours * 3600 / dt));
  const auto stepsPerSecond = std::max<int64_t>(1, std::llround(1 / dt));
  const auto stepsPerSample = std::max<int64_t>(1, std::llround(options_.every / dt));
  // At least 1, since a run of under 100 steps would otherwise lead to a remainder by zero below.
  const int64_t stepsPerPercent = std::max<int64_t>(1, steps / 100);
  // Carries the fraction of a tap from step to step: 5 taps a second at 0.02 seconds add 0.1 a
  // step, so about every tenth step taps. At 100 taps a second each step makes about two.
  double tapsDue = 0;
  // The state at time 0, so that the curves start at the left edge and samples_ is never empty
  // after a run.
  samples_.push_back(sample());
  // Countdowns rather than a division per step: the simulator's own share of a step stays small.
  int64_t toSecond = 0, toSample = stepsPerSample;
  for (int64_t i = 0; i < steps && !host_.app.quitRequested; ++i) {
    // Computed from the step's number rather than summed up, so rounding errors do not build up
    // over a long run.
    t_ = static_cast<double>(i) * dt;
    // Tested before the decrement, so the very first step already acts. The reset to one less than
    // the period makes up for that.
    if (toSecond-- == 0) {  // every stepsPerSecond steps from the first
      toSecond = stepsPerSecond - 1;
      act();
      if (buying_) buy();
    }
    if (tapping_)
      for (tapsDue += options_.taps * dt; tapsDue >= 1; tapsDue -= 1) tap();
    w.step(static_cast<float>(dt));
    // Nothing here reads the journal, and clearing it at each step keeps it from growing over the
    // run.
    w.scene().clearJournal();
    // Moved to the end of the step before observing, so milestones and samples carry the time at
    // which their state holds.
    t_ = static_cast<double>(i + 1) * dt;
    observe();
    // Decremented before the test, unlike the countdown above, so the first of these samples comes
    // after a full interval.
    const bool sampleDue = --toSample == 0;
    if (sampleDue) toSample = stepsPerSample;
    // The last step is sampled even between intervals, and only once if both conditions hold. The
    // summary and the chart take the final state from the last sample.
    if (sampleDue || i + 1 == steps) samples_.push_back(sample());
    if (progress && ((i + 1) % stepsPerPercent == 0 || i + 1 == steps)) {
      const int64_t pct = (i + 1) * 100 / steps;
      // One mark for 4 percent: at 50 percent the bar has 12 marks, and dots fill it to 25. The
      // carriage return makes each print overwrite the one before.
      std::string bar(static_cast<size_t>(pct / 4), '#');
      bar.resize(25, '.');
      *progress << "\rsimulating [" << bar << "] " << pct << "%  " << clock(t_) << " of "
                << clock(static_cast<double>(steps) * dt) << std::flush;
    }
  }
  if (progress) *progress << "\n";
}

void Simulation::writeCsv(std::ostream& out) const {
  // The column names and the values below are two separate lists that must be kept in the same
  // order.
  out << "time_s,level,chapter,character_level,damage,damage_per_second,vella,crystals,kills,"
         "bosses_killed,quest,story_step\n";
  for (const Sample& s : samples_)
    out << static_cast<int64_t>(std::llround(s.t)) << ',' << s.level << ',' << s.chapter << ','
        << s.charLevel << ',' << s.damage << ',' << s.dps << ',' << s.vella << ',' << s.crystals
        << ',' << s.kills << ',' << s.bosses << ',' << s.quest << ',' << s.story << '\n';
}

void Simulation::writeMilestones(std::ostream& out) const {
  out << "policy " << options_.policy << ", seed " << options_.seed << ", " << options_.hours
      << " h of game time\n";
  for (const Milestone& m : milestones_) out << "  " << clock(m.t) << "  " << m.what << "\n";
  // Needs at least one sample, so run() must have been called.
  const Sample& e = samples_.back();
  out << "at the end: level " << e.level << ", chapter " << e.chapter << ", damage " << e.damage
      << ", damage per second " << e.dps << ", kills " << e.kills << ", mini-bosses "
      << tracker_->minibosses << ", bosses " << e.bosses << "\n";
}

namespace {

// A round step for about `want` ticks over 0..span: 1, 2 or 5 times a power of ten.
double tickStep(double span, int want) {
  // `span` must be above 0 for the logarithm. A span of 95 for 5 ticks gives 19; the power of ten
  // below is 10, 1 * 10 is too small and 2 * 10 fits, so the step is 20.
  const double raw = span / want;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0})
    if (raw <= m * p) return m * p;
  // Reached when the raw step is above 5 times its power of ten: 7 becomes 10.
  return 10 * p;
}

// One decimal is fine enough for chart coordinates and keeps the file small.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// From 10000 on it keeps three significant digits: 12345 becomes 12.3K, while 9999 is written out
// in full.
std::string shortNumber(double v) {
  char buf[32];
  if (v >= 1e9)
    std::snprintf(buf, sizeof buf, "%.3gG", v / 1e9);
  else if (v >= 1e6)
    std::snprintf(buf, sizeof buf, "%.3gM", v / 1e6);
  else if (v >= 1e4)
    std::snprintf(buf, sizeof buf, "%.3gK", v / 1e3);
  else
    std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// Enough for text between tags. Quotes are left alone, so the result does not belong inside an
// attribute.
std::string escapeXml(std::string_view s) {
  std::string o;
  for (const char c : s) {
    if (c == '<') o += "&lt;";
    else if (c == '>') o += "&gt;";
    else if (c == '&') o += "&amp;";
    else o += c;
  }
  return o;
}

}  // namespace

// Two panels over the same hours: the level (with the chapters and the other milestones
// marked), and damage, damage per second, vella and crystals on a log scale.
void Simulation::writeChart(std::ostream& out) const {
  // The plot is 960 - 80 - 200 = 680 wide; the right margin holds the legends. The upper panel
  // ends at 270, and its hour labels and axis title fit above the lower one at 340.
  constexpr double W = 960, H = 640, left = 80, right = 200, plotW = W - left - right;
  constexpr double topY = 70, topH = 200, lowY = 340, lowH = 240;
  // The floor avoids a division by zero in x() when the only sample is the one at time 0.
  const double hours = std::max(samples_.back().t / 3600, 1e-6);
  auto x = [&](double t) { return left + t / 3600 / hours * plotW; };

  int32_t maxLevel = 1;
  // Whole decades, at least one: a largest value of 3500 has a logarithm of about 3.54, so the
  // axis goes up to 4, which is 10K.
  double maxLog = 1;
  for (const Sample& s : samples_) {
    maxLevel = std::max(maxLevel, s.level);
    for (const double v : {double(s.damage), double(s.dps), double(s.vella), double(s.crystals)})
      if (v >= 1) maxLog = std::max(maxLog, std::ceil(std::log10(v)));
  }
  const double levelStep = tickStep(maxLevel, 5);
  // Rounded up to a whole number of steps, so the curve stays inside the panel: a level of 95 with
  // steps of 20 gives a top of 100.
  const double levelTop = std::ceil(maxLevel / levelStep) * levelStep;
  // In SVG y grows downwards, so values are subtracted from the panel's bottom edge.
  auto yLevel = [&](double v) { return topY + topH - v / levelTop * topH; };
  auto yLog = [&](double v) {
    // Zero has no logarithm, so everything below 1 lies on the bottom line, together with 1
    // itself.
    const double l = v >= 1 ? std::log10(v) : 0;
    return lowY + lowH - l / maxLog * lowH;
  };

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
      << "\" viewBox=\"0 0 " << W << ' ' << H << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fbfaf7\"/>\n"
      << "<text x=\"" << left << "\" y=\"30\" font-size=\"18\" font-weight=\"bold\" fill=\"#222\">"
      << "Quirendal: policy " << escapeXml(options_.policy) << ", seed " << options_.seed << ", "
      << num(hours) << " h of game time</text>\n";

  // the hour axis under each panel, with its grid
  const double hourStep = tickStep(hours, 8);
  for (const auto& [py, ph] : {std::pair{topY, topH}, std::pair{lowY, lowH}}) {
    out << "<rect x=\"" << left << "\" y=\"" << py << "\" width=\"" << plotW << "\" height=\""
        << ph << "\" fill=\"#fff\" stroke=\"#999\"/>\n";
    // The small slack keeps the last grid line when the added-up steps land a hair past the end.
    for (double h = 0; h <= hours + 1e-9; h += hourStep) {
      const double hx = left + h / hours * plotW;
      out << "<line x1=\"" << num(hx) << "\" y1=\"" << py << "\" x2=\"" << num(hx) << "\" y2=\""
          << py + ph << "\" stroke=\"#eee\"/>\n<text x=\"" << num(hx) << "\" y=\"" << py + ph + 16
          << "\" text-anchor=\"middle\" fill=\"#555\">" << (hourStep >= 1 ? shortNumber(h) : num(h)) << "</text>\n";
    }
    out << "<text x=\"" << left + plotW / 2 << "\" y=\"" << py + ph + 32
        << "\" text-anchor=\"middle\" fill=\"#333\">game time, hours</text>\n";
  }
  for (double v = 0; v <= levelTop + 1e-9; v += levelStep)
    out << "<line x1=\"" << left << "\" y1=\"" << num(yLevel(v)) << "\" x2=\"" << left + plotW
        << "\" y2=\"" << num(yLevel(v)) << "\" stroke=\"#eee\"/>\n<text x=\"" << left - 6
        << "\" y=\"" << num(yLevel(v) + 4) << "\" text-anchor=\"end\" fill=\"#555\">"
        << shortNumber(v) << "</text>\n";
  // One grid line for each power of ten, labelled with the amount and not with its exponent.
  for (int e = 0; e <= static_cast<int>(maxLog); ++e)
    out << "<line x1=\"" << left << "\" y1=\"" << num(yLog(std::pow(10, e))) << "\" x2=\""
        << left + plotW << "\" y2=\"" << num(yLog(std::pow(10, e))) << "\" stroke=\"#eee\"/>\n"
        << "<text x=\"" << left - 6 << "\" y=\"" << num(yLog(std::pow(10, e)) + 4)
        << "\" text-anchor=\"end\" fill=\"#555\">" << shortNumber(std::pow(10, e)) << "</text>\n";
  out << "<text transform=\"translate(24," << topY + topH / 2
      << ") rotate(-90)\" text-anchor=\"middle\" fill=\"#333\">level</text>\n"
      << "<text transform=\"translate(24," << lowY + lowH / 2
      << ") rotate(-90)\" text-anchor=\"middle\" fill=\"#333\">amount (log scale)</text>\n";

  // milestones: chapters as lines through both panels, the rest as marks on the level panel;
  // a chapter's label only where it does not run into the one before it
  double lastLabel = -1e9;
  for (const Milestone& m : milestones_) {
    const double mx = x(m.t);
    // The kind of a milestone is told by how its text begins, so the wording in observe() decides
    // what is drawn here.
    if (m.what.rfind("chapter ", 0) == 0) {
      // Cuts the number out from behind the eight characters of "chapter ": "chapter 3 (level 40)"
      // becomes "ch. 3".
      const std::string label = "ch. " + m.what.substr(8, m.what.find(' ', 8) - 8);
      out << "<line x1=\"" << num(mx) << "\" y1=\"" << topY << "\" x2=\"" << num(mx) << "\" y2=\""
          << lowY + lowH << "\" stroke=\"#b07000\" stroke-opacity=\"0.6\" stroke-dasharray=\"4 3\">"
          << "<title>" << clock(m.t) << ' ' << escapeXml(m.what) << "</title></line>\n";
      // Allows 7.5 units a character, so "ch. 3" needs 37.5 from the last label drawn. The line
      // itself is drawn in any case, with its title for a pointer to show.
      if (mx - lastLabel >= 7.5 * static_cast<double>(label.size())) {
        out << "<text x=\"" << num(mx + 3) << "\" y=\"" << topY + 12 << "\" fill=\"#b07000\">"
            << label << "</text>\n";
        lastLabel = mx;
      }
    } else {
      const double my = topY + topH - 4;
      // A small triangle with its tip on top, 8 wide and 8 high, standing just above the panel's
      // bottom edge. Its colour sets heroes apart from the rest.
      out << "<path d=\"M" << num(mx) << ',' << num(my - 8) << " l4,8 l-8,0 z\" fill=\""
          << (m.what.rfind("hero", 0) == 0 ? "#7a3db8" : "#2a7f62") << "\"><title>" << clock(m.t)
          << ' ' << escapeXml(m.what) << "</title></path>\n";
    }
  }

  struct Curve {
    const char* name;
    const char* colour;
    // A plain function pointer, which a lambda without captures turns into. `log` picks the lower
    // panel, its scale and its legend.
    double (*value)(const Sample&);
    bool log;
  };
  const Curve curves[] = {
      {"level", "#1f5fa8", [](const Sample& s) { return double(s.level); }, false},
      {"tap damage", "#c0392b", [](const Sample& s) { return double(s.damage); }, true},
      {"damage per second", "#e67e22", [](const Sample& s) { return double(s.dps); }, true},
      {"vella", "#b8a000", [](const Sample& s) { return double(s.vella); }, true},
      {"crystals", "#16a3b8", [](const Sample& s) { return double(s.crystals); }, true},
  };
  double legendTop = topY, legendLow = lowY;
  for (const Curve& c : curves) {
    out << "<polyline fill=\"none\" stroke=\"" << c.colour << "\" stroke-width=\"2\" points=\"";
    for (const Sample& s : samples_)
      out << num(x(s.t)) << ',' << num(c.log ? yLog(c.value(s)) : yLevel(c.value(s))) << ' ';
    out << "\"/>\n";
    // A reference, so each of the two legends keeps its own next line while the curves are drawn
    // in one loop.
    double& ly = c.log ? legendLow : legendTop;
    ly += 18;
    out << "<line x1=\"" << left + plotW + 16 << "\" y1=\"" << ly - 4 << "\" x2=\""
        << left + plotW + 40 << "\" y2=\"" << ly - 4 << "\" stroke=\"" << c.colour
        << "\" stroke-width=\"3\"/><text x=\"" << left + plotW + 46 << "\" y=\"" << ly
        << "\" fill=\"#222\">" << c.name << " (" << shortNumber(c.value(samples_.back()))
        << ")</text>\n";
  }
  // Leaves a gap below the level curve's entry; the key to the milestone colours follows in the
  // upper legend.
  legendTop += 30;
  for (const auto& [colour, what] : {std::pair{"#b07000", "chapter opened"},
                                     std::pair{"#2a7f62", "mini-boss, quest, boss"},
                                     std::pair{"#7a3db8", "hero unlocked"}}) {
    legendTop += 18;
    out << "<rect x=\"" << left + plotW + 24 << "\" y=\"" << legendTop - 10
        << "\" width=\"10\" height=\"10\" fill=\"" << colour << "\"/><text x=\""
        << left + plotW + 46 << "\" y=\"" << legendTop << "\" fill=\"#222\">" << what
        << "</text>\n";
  }
  out << "</svg>\n";
}

namespace {

int simulateUsage(std::ostream& err) {
  err << "usage: quirendal simulate [--policy idle|tapper|buyer|full] [--hours H] [--taps N]\n"
         "       [--seed N] [--store FILE] [--videos] [--csv FILE] [--every SECONDS]\n"
         "       [--chart FILE.svg] [--quiet]\n";
  return 2;
}

bool writeFile(const std::string& path, const std::string& text, std::ostream& err) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  // Closed before the check, because buffered text may fail only when it is flushed. A file that
  // could not be opened ends up in the same message.
  f.close();
  if (!f) err << "cannot write " << path << "\n";
  return static_cast<bool>(f);
}

}  // namespace

// Returns 2 for bad options, a simulation that cannot start or a file that cannot be written, and
// 0 otherwise.
int simulateMain(int argc, char** argv) {
  SimOptions o;
  std::string csv, chart;
  bool quiet = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--videos") {
      o.videos = true;
      continue;
    }
    if (a == "--quiet") {
      quiet = true;
      continue;
    }
    // Every option from here on takes a value, so one at the end of the line leads to the usage
    // text. That is also how a lone "--help" is answered.
    if (i + 1 >= argc) return simulateUsage(std::cerr);
    const std::string v = argv[++i];
    // A number too large for a double reads as infinity, which the bounds then name.
    auto number = [&](double& into) {
      char* end = nullptr;
      into = std::strtod(v.c_str(), &end);
      // The whole word must be a number: "2h" stops at the h and is refused.
      return !v.empty() && end == v.c_str() + v.size();
    };
    bool read = true;
    if (a == "--policy") o.policy = v;
    else if (a == "--store") o.storePath = v;
    else if (a == "--csv") csv = v;
    else if (a == "--chart") chart = v;
    else if (a == "--hours") read = number(o.hours);
    else if (a == "--taps") read = number(o.taps);
    else if (a == "--every") read = number(o.every);
    else if (a == "--seed") {
      // Reports its own bound instead of the usage text, in the same words as the `run` command.
      if (!parseSeed(v, o.seed)) {
        std::cerr << kSeedBound << "\n";
        return 2;
      }
    } else {
      read = false;
    }
    if (!read) return simulateUsage(std::cerr);
  }
  Simulation sim(o);
  // Must come before run(): after a problem the world may not have been built.
  if (!sim.problem().empty()) {
    std::cerr << sim.problem() << "\n";
    return 2;
  }
  // Progress goes to the error stream and the milestones to standard output, so the summary can be
  // redirected without the bar.
  sim.run(quiet ? nullptr : &std::cerr);
  sim.writeMilestones(std::cout);
  std::ostringstream text;
  if (!csv.empty()) {
    sim.writeCsv(text);
    if (!writeFile(csv, text.str(), std::cerr)) return 2;
  }
  if (!chart.empty()) {
    // The stream is used twice; unless emptied, it would put the CSV table in front of the chart.
    text.str("");
    sim.writeChart(text);
    if (!writeFile(chart, text.str(), std::cerr)) return 2;
  }
  return 0;
}

}  // namespace quir
