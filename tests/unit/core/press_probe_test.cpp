// The probe that tells which controls on screen would change nothing if pressed now: its answers
// in a fresh and a late game, its answers against real presses on a twin World, and a real
// World left exactly as it was.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/player.hpp"
#include "core/press_probe.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// A player some hours in, past the tutorial, with every currency at hand.
void lateGame(WorldFixture& f) {
  Player& g = player(f.world());
  g.level = 740;
  g.glawa = 8;
  g.sotka = 800;
  g.okactive = 1;
  g.money = 12'500'000;
  g.crystall = 4200;
  g.damage = 52'000;
  g.score = 60'000;
  g.langCheck = 1;
  g.language = 101;
  g.bones = 400;
  g.bolt = 400;
  g.shemchug = 100;
  counter(f, "molitwaone.almas") = 300;
  f.step(200);
}

// Every scene object the rules give a press.
std::vector<int32_t> controls(World& w) {
  std::vector<int32_t> ids;
  const auto& objects = w.scene().source().objects;
  for (size_t i = 0; i < objects.size(); ++i)
    if (!objects[i].presses.empty()) ids.push_back(static_cast<int32_t>(i));
  return ids;
}

// Everything of a run a player or the store could see.
struct Snapshot {
  std::vector<int32_t> ints;
  std::vector<uint32_t> floats;
  std::vector<uint8_t> shown;
  std::vector<std::string> texts;
  std::vector<int32_t> changed;
  std::vector<std::string> plays, sounds;
  std::map<std::string, std::string> store;
  std::vector<int32_t> nextDraws;
  int32_t adShows = 0;
  bool quit = false;
  std::string opened;
  bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(WorldFixture& f, bool withDraws = true) {
  Snapshot s;
  World& w = f.world();
  for (const auto& c : w.components())
    for (const auto& fa : c.fields) {
      if (fa.i) s.ints.push_back(*fa.i);
      if (fa.f) s.floats.push_back(std::bit_cast<uint32_t>(*fa.f));
    }
  const Scene& sc = w.scene();
  for (int32_t id = 0; id < static_cast<int32_t>(sc.size()); ++id) {
    s.shown.push_back(sc.shown(id) ? 1 : 0);
    s.texts.push_back(sc.text(id));
  }
  s.changed = sc.changed();
  for (const Play& p : sc.plays()) s.plays.push_back(std::to_string(p.object) + std::string(p.animation));
  for (const Sound& p : sc.sounds()) s.sounds.push_back(p.component + p.clip);
  for (const std::string& k : f.store.keys()) s.store[k] = *f.store.get(k);
  if (withDraws) {  // drawn from a copy: the real draws stay untouched
    Random copy = f.random;
    for (int i = 0; i < 8; ++i) s.nextDraws.push_back(copy.range(0, 1'000'000));
  }
  s.adShows = f.ads.shows;
  s.quit = f.app.quitRequested;
  s.opened = f.app.lastOpened;
  return s;
}

struct Case {
  const char* what;
  const char* control;  // a scene object
  std::function<void(WorldFixture&)> setUp;
  bool unavailable;
};

void set(WorldFixture& f, const char* name, int32_t v) { counter(f, name) = v; }

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      // (the first sword counts every press for the tutorial, bought or not)
      {"a weapon at 2 vella", "shop_buy_2", [](auto& f) { set(f, "Game.money", 2); }, true},
      {"a weapon at its price", "shop_buy_2", [](auto& f) { set(f, "Game.money", 1'000'000); }, false},
      {"a hat without gems", "shop_hat_buy_1", [](auto& f) { set(f, "molitwaone.almas", 0); }, true},
      {"a hat for its gems", "shop_hat_buy_1", [](auto& f) { set(f, "molitwaone.almas", 10); }, false},
      {"a hat already had", "shop_hat_buy_1",
       [](auto& f) { set(f, "molitwaone.almas", 10), set(f, "openloot1.counthat1", 1), f.step(); },
       true},
      {"the gift not ready", "timed_gift_take", [](auto& f) { set(f, "regefree.askr_gotow", 0); }, true},
      {"the gift ready", "timed_gift_take", [](auto& f) { set(f, "regefree.askr_gotow", 1); }, false},
      {"a bet at 0 vella", "casino_table_500_bet", [](auto& f) { set(f, "Game.money", 0); }, true},
      {"a bet with the stake", "casino_table_500_bet", [](auto& f) { set(f, "Game.money", 500); }, false},
      {"a bet with no games left", "casino_table_500_bet",
       [](auto& f) { set(f, "Game.money", 500), set(f, "casinoone.playcount", 0); }, true},
      {"a prayer without crystals", "prayer_button1", [](auto& f) { set(f, "Game.crystall", 0); }, true},
      {"a prayer for 25 crystals", "prayer_button1", [](auto& f) { set(f, "Game.crystall", 25); }, false},
      // a refused prayer still folds away the hero the last one won
      {"a prayer without crystals after one", "prayer_button1",
       [](auto& f) { set(f, "Game.crystall", 25), f.force({5}), call(f, "molitwaone.OnClick"), f.step(); },
       false},
      {"a higher prayer without crystals", "prayer_button4", [](auto& f) { set(f, "Game.crystall", 0); }, true},
      {"level rewards at level 1", "progress_track_standard_claim",
       [](auto& f) { set(f, "Game.tek_lvl", 1), f.step(); }, true},
      {"level rewards due", "progress_track_standard_claim",
       [](auto& f) { set(f, "Game.tek_lvl", 3), f.step(); }, false},
      {"level rewards claimed", "progress_track_standard_claim",
       [](auto& f) { set(f, "Game.tek_lvl", 3), f.step(), call(f, "lvl2rew.OnClick"), f.step(); }, true},
      {"a potion without materials", "forge_potion",
       [](auto& f) { set(f, "Game.bones", 0), set(f, "Game.bolt", 0), set(f, "Game.shemchug", 0); }, true},
      {"a potion with materials", "forge_potion",
       [](auto& f) { set(f, "Game.bones", 4), set(f, "Game.bolt", 4), set(f, "Game.shemchug", 2); }, false},
      {"a spell without vella", "shop_spell_buy_1", [](auto& f) { set(f, "Game.money", 0); }, true},
      {"a spell with vella", "shop_spell_buy_1", [](auto& f) { set(f, "Game.money", 10'000'000); }, false},
      {"a hero level without masks", "heroes_nerith_levelup",
       [](auto& f) { set(f, "Game.bones", 0), set(f, "Game.bolt", 0); }, true},
      {"a soul sale without souls", "heroes_nerith_sell", [](auto&) {}, true},
  };
  return all;
}


TEST(PressProbe, TellsTheRefusedFromTheTakenInAFreshAndALateGame) {
  for (const bool late : {false, true}) {
    for (const Case& c : cases()) {
      SCOPED_TRACE(std::string(late ? "late: " : "fresh: ") + c.what);
      WorldFixture f;
      if (late) lateGame(f);
      c.setUp(f);
      PressProbe probe(f.world());
      const int32_t id = objectId(f, c.control);
      if (!visible(f, c.control)) {
        EXPECT_TRUE(probe.changesNothing(id)) << "a hidden control is never pressed";
        continue;
      }
      EXPECT_EQ(probe.changesNothing(id), c.unavailable);
    }
  }
}

// The answer for every control of the scene, against what a real press does to a twin World
// played the same way: the probe's "nothing" is exactly a twin left as the untouched World.
TEST(PressProbe, AgreesWithARealPressOnATwinWorld) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "late game" : "fresh game");
    WorldFixture f;
    if (late) lateGame(f);
    const std::vector<int32_t> ids = controls(f.world());
    std::vector<uint8_t> out(ids.size());
    PressProbe probe(f.world());
    probe.unavailable(ids, out);
    f.world().scene().clearJournal();
    f.step();
    const Snapshot untouched = snapshot(f);
    size_t refused = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string& name = f.world().scene().source().objects[ids[i]].name;
      WorldFixture twin;
      if (late) lateGame(twin);
      if (visible(twin, name)) twin.world().press(ids[i]);
      twin.world().scene().clearJournal();
      twin.step();
      Snapshot pressed = snapshot(twin);
      pressed.sounds = untouched.sounds;  // a click is no change
      pressed.plays = untouched.plays;
      EXPECT_EQ(out[i] != 0, pressed == untouched) << name;
      refused += out[i];
    }
    EXPECT_GT(refused, 0u);
    EXPECT_LT(refused, ids.size());
  }
}

TEST(PressProbe, LeavesTheRealWorldAsItWas) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "late game" : "fresh game");
    WorldFixture f;
    if (late) lateGame(f);
    f.store.set("Name", "Ann");
    f.force({3, 1});  // draws waiting for the next rule that asks
    call(f, "Game.PlayAudio", "tap");  // a sound in the journal
    const Snapshot before = snapshot(f, false);
    const size_t forced = f.random.forcedLeft();
    const Random draws = f.random;
    PressProbe probe(f.world());
    const std::vector<int32_t> ids = controls(f.world());
    std::vector<uint8_t> out(ids.size());
    for (int round = 0; round < 2; ++round) probe.unavailable(ids, out);
    EXPECT_TRUE(snapshot(f, false) == before);
    EXPECT_EQ(f.random.forcedLeft(), forced);
    Random a = f.random, b = draws;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.range(0, 1'000'000), b.range(0, 1'000'000));
  }
}

// The probe answers from the World as it is now: the same control, asked again after the player
// earned its price, is taken, and refused again once it is spent.
TEST(PressProbe, FollowsTheWorldBetweenQuestions) {
  WorldFixture f;
  lateGame(f);
  PressProbe probe(f.world());
  const int32_t weapon = objectId(f, "shop_buy_2");
  set(f, "Game.money", 0);
  EXPECT_TRUE(probe.changesNothing(weapon));
  set(f, "Game.money", 1'000'000);
  EXPECT_FALSE(probe.changesNothing(weapon));
  set(f, "Game.money", 0);
  f.step();
  EXPECT_TRUE(probe.changesNothing(weapon));
}

TEST(PressProbe, AnythingNotAControlIsRefused) {
  WorldFixture f;
  PressProbe probe(f.world());
  const int32_t ids[] = {-1, 1 << 20, objectId(f, "shop_row_1")};
  uint8_t out[3] = {0, 0, 0};
  probe.unavailable(ids, out);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], 0) << "no press of the rules: the page's own";
}

}  // namespace
}  // namespace quir
