// A scene object that carries several display references is one object only if the rules always
// move those references together. Here every name of a shared object gets an object of its own in
// a shadow scene (same kind, same starting state; the components of a family holding one name, and
// the names of the table below, count as one), the game plays from a few states (its steps, every
// handler, one after another), and at the end of each frame the names of one object must be in
// the same state: the same shown flag, the same text.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "bosses/kolotitbossa.hpp"
#include "core/player.hpp"
#include "heroes/molitwaone.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// The references of one shared object, by their ids in the shadow scene.
struct Shared {
  std::string name;
  std::vector<std::pair<std::string, int32_t>> refs;
};

// Names the rules give one object under in different components (scene/README.md says why each
// stays one object); beside them, components of one family holding the same name mean one object.
const std::pair<const char*, const char*> kOneObject[] = {
    // the boss fight panel: the start shows it, the kill and the end of extra time close it
    {"shwatkasbossom", "fight"}, {"bossbattle11", "fight"}, {"bossbattle2", "fight"},
    {"bossbattle1", "fight"},
    // the fight's countdown and attack button: the start shows them, a lost fight hides them
    {"obuchenietrue", "countdown"}, {"spelldelete", "countdown"}, {"timerfakeboss", "countdown"},
    {"attackbossfaketrue", "attack"}, {"attackboss", "attack"},
    // the defeat panel closes with the extra time that was started from it
    {"proigrispanel", "defeat"}, {"spelldelete2", "defeat"},
    // the extra-time panel: the offer shows it, the end of the extra time hides it
    {"obuchenie2", "extra"}, {"attackboss2", "extra"}, {"timerfakeboss2", "extra"},
    // a doubling offer is its loot panel: every win shows it, the video closes it
    {"bosslootik1", "loot"}, {"bosslootik1hard", "loot"}, {"bosslootik2hard", "loot"},
    {"udwoenie_chest", "loot"},
    // a mini-boss's animation is only played, on the mini-boss itself
    {"minibossanimation", "miniboss"},
    // the placed egg is the one the player taps; hatching takes it away
    {"egg1obj", "egg"}, {"egg2obj", "egg"}, {"eggclick", "egg"},
    // an ability's label object is only hidden, with the cooling copy: it is that copy
    {"spellfake", "ability"}, {"spellfake2", "ability"}, {"spellfake3", "ability"},
    {"tekstspelltime", "ability"}, {"tekstspelltime2", "ability"}, {"tekstspelltime3", "ability"},
    // two spellings of one story panel
    {"questpuati", "questpyati"}, {"questsestoi", "questsix"},
    // the Nerith soul that prayers three and four show and every press of prayer one clears
    {"wipalnerith", "wipalneri"},
};

// The object a member stands for (an array entry keeps its index).
std::string sameAs(const std::string& member) {
  const size_t br = member.find('[');
  const std::string base = member.substr(0, br);
  for (const auto& [name, object] : kOneObject)
    if (base == name) return object + (br == std::string::npos ? "" : member.substr(br));
  return member;
}

class ShadowScene {
 public:
  // Rebinds every reference of a shared object of the world to an object of its own.
  explicit ShadowScene(World& w) : source_(loadSceneSource()) {
    std::map<std::string, int32_t, std::less<>> own;
    const size_t original = source_.objects.size();
    for (size_t id = 0; id < original; ++id) {
      const ObjectDef d = source_.objects[id];
      if (d.binds.size() < 2) continue;
      Shared s{d.name, {}};
      std::map<std::string, int32_t, std::less<>> byMember;
      for (const std::string& b : d.binds) {
        const std::string member = sameAs(b.substr(b.find('.') + 1));
        auto [it, fresh] = byMember.emplace(member, static_cast<int32_t>(source_.objects.size()));
        if (fresh) {
          ObjectDef copy = d;
          copy.name = d.name + "#" + member;
          copy.binds = {b};
          s.refs.emplace_back(b, it->second);
          source_.objects.push_back(std::move(copy));
        }
        own[b] = it->second;
      }
      if (s.refs.size() < 2) continue;
      shared_.push_back(std::move(s));
    }
    scene_ = std::make_unique<Scene>(source_);
    auto rebind = [&](Obj& o) {
      if (!o.refName()) return;
      const auto it = own.find(*o.refName());
      if (it != own.end()) o = scene_->handle(it->second, o.refName());
    };
    for (const ComponentInfo& ci : w.components())
      for (const RefAccess& r : ci.refs) {
        if (r.one) rebind(*r.one);
        if (r.many)
          for (Obj& o : *r.many) rebind(o);
      }
  }

  // Every shared object whose references are not in one state, with what each one is.
  std::vector<std::pair<std::string, std::string>> splits() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Shared& s : shared_) {
      const int32_t first = s.refs.front().second;
      bool same = true;
      for (const auto& [ref, id] : s.refs)
        same = same && scene_->shown(id) == scene_->shown(first) &&
               scene_->text(id) == scene_->text(first);
      if (same) continue;
      std::string m;
      for (const auto& [ref, id] : s.refs)
        m += " " + ref + (scene_->shown(id) ? " shown \"" : " hidden \"") + scene_->text(id) + "\"";
      out.emplace_back(s.name, std::move(m));
    }
    return out;
  }

 private:
  SceneSource source_;
  std::unique_ptr<Scene> scene_;
  std::vector<Shared> shared_;
};

// A few states to play from: a fresh game, a player with plenty of every currency, and the same
// player far into the game.
void plenty(World& w) {
  Player& g = player(w);
  g.money = 2000000000;
  g.crystall = 1000000;
  g.shemchug = 100000;
  g.bolt = 100000;
  g.bones = 100000;
  g.chest_ob = 50;
  g.chest_elite = 50;
  g.craftitemone = 5;
  molitwaone& m = w.get<molitwaone>();
  m.almas = 100000;
  m.eggpas = 1000;
  w.get<kolotitbossa>().energy = 50;
}
void farIn(World& w) {
  plenty(w);
  Player& g = player(w);
  g.level = 450;
  g.glawa = 4;
  g.damage = 100000;
}

using StartState = void (*)(World&);

// Every handler in turn, a frame after each, then a stretch of game time; the world's draws come
// from the seed.
// Every object that parted, with the first frame it did so.
std::map<std::string, std::string> play(StartState setup, uint64_t seed) {
  WorldFixture f;
  f.random = Random(seed);
  World& w = f.world();
  ShadowScene shadow(w);
  std::map<std::string, std::string> found;
  auto frame = [&](const std::string& after) {
    f.step();
    for (auto& [object, states] : shadow.splits()) found.emplace(object, after + ":" + states);
  };
  if (setup) setup(w);
  frame("the first step");
  // Prayer one wins Nerith (a roll of 75), then a press is refused for want of crystals.
  const int32_t crystals = player(w).crystall;
  player(w).crystall = 25;
  f.force({75});
  w.get<molitwaone>().OnClick();
  frame("prayer one winning Nerith");
  w.get<molitwaone>().OnClick();
  frame("prayer one refused");
  player(w).crystall = crystals;
  for (int round = 0; round < 2; ++round)
    for (const ComponentInfo& ci : w.components())
      for (const HandlerAccess& h : ci.handlers) {
        h.call(ci.self, h.takesText ? "K71T5N4" : "");
        frame(at(ci.name, h.name));
        for (int i = 0; i < 60; ++i) f.step();
        frame(at(ci.name, h.name) + " and 1.2 s");
      }
  return found;
}

TEST(SharedObjects, ReferencesOfOneObjectEndEveryFrameAlike) {
  const StartState setups[] = {nullptr, plenty, farIn};
  std::map<std::string, std::string> parted;  // one report per object
  for (const StartState setup : setups)
    for (const uint64_t seed : {1u, 7u}) parted.merge(play(setup, seed));
  for (const auto& [object, report] : parted) ADD_FAILURE() << object << " after " << report;
}

}  // namespace
}  // namespace quir
