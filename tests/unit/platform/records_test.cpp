// The one load/store routine, exercised over every record of the game: a round trip keeps every
// member, and a stored text that cannot be read harms only its own component.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "world_fixture.hpp"

namespace quir {
namespace {

// The records' layout, copied out so it survives a restart of the world it came from.
struct Layout {
  std::string component, key;
  std::vector<std::pair<std::string, bool>> members;  // name, is a float
};
std::vector<Layout> layouts(const World& w) {
  std::vector<Layout> out;
  for (const ComponentInfo& ci : w.components()) {
    if (ci.recordKey.empty()) continue;
    Layout l{std::string(ci.name), std::string(ci.recordKey), {}};
    for (const FieldAccess& f : ci.fields)
      if (f.saved) l.members.emplace_back(std::string(f.name), f.f != nullptr);
    out.push_back(std::move(l));
  }
  return out;
}

// Every field of every component, by "Component.member", as text.
std::map<std::string, std::string> snapshot(const World& w) {
  std::map<std::string, std::string> out;
  for (const ComponentInfo& ci : w.components())
    for (const FieldAccess& f : ci.fields)
      out[at(ci.name, f.name)] = f.i ? std::to_string(*f.i) : floatText(*f.f).str();
  return out;
}

// Gives every saved member a distinct value that its type can hold.
void scribble(World& w) {
  int32_t n = 11;
  for (const ComponentInfo& ci : w.components())
    for (const FieldAccess& f : ci.fields) {
      if (!f.saved) continue;
      if (f.i) *f.i = n;
      if (f.f) *f.f = static_cast<float>(n) + 0.25f;
      n += 7;
    }
}

TEST(Records, KeysAreUniqueAndEveryRecordMemberIsNamedOnce) {
  WorldFixture f;
  std::set<std::string_view> keys;
  for (const ComponentInfo& ci : f.world().components()) {
    if (ci.recordKey.empty()) continue;
    EXPECT_TRUE(keys.insert(ci.recordKey).second) << "key used twice: " << ci.recordKey;
    EXPECT_NE(ci.recordKey, "Name") << "Name is the player's plain-text entry";
    std::set<std::string_view> names;
    for (const FieldAccess& fa : ci.fields)
      EXPECT_TRUE(names.insert(fa.name).second) << ci.name << "." << fa.name << " declared twice";
  }
}

TEST(Records, StorePassThenLoadGivesEveryMemberBack) {
  WorldFixture f;
  scribble(f.world());
  // A load may bring a stored value into range (an index past its array, say); one round trip
  // first makes every value one that loads as itself.
  f.pause();
  f.restart();
  const auto before = snapshot(f.world());
  f.pause();
  f.restart();
  const auto after = snapshot(f.world());
  for (const ComponentInfo& ci : f.world().components())
    for (const FieldAccess& fa : ci.fields) {
      if (!fa.saved) continue;
      const std::string k = at(ci.name, fa.name);
      EXPECT_EQ(before.at(k), after.at(k)) << k;
    }
}

TEST(Records, FreshStartStoresOneEntryPerRecordAndTwoPassesAgree) {
  WorldFixture f;
  f.pause();
  std::map<std::string, std::string> first;
  for (const auto& k : f.store.keys()) first[k] = *f.store.get(k);
  size_t records = 0;
  for (const ComponentInfo& ci : f.world().components())
    if (!ci.recordKey.empty()) {
      ++records;
      EXPECT_TRUE(f.store.has(ci.recordKey)) << ci.recordKey;
    }
  EXPECT_EQ(first.size(), records) << "only records, no Name, after a fresh start's pause";
  f.pause();  // going to the background and coming back stores the same texts
  for (const auto& [k, v] : first) EXPECT_EQ(*f.store.get(k), v) << k;
}

// A broken entry leaves its own component at its constructor values and touches no other.
TEST(Records, UnreadableEntryHarmsOnlyItsOwnComponent) {
  WorldFixture fresh;
  const auto initial = snapshot(fresh.world());
  for (const char* broken : {"not json", "{\"score\":", "[1,2,3]", "42", "\"text\"", ""}) {
    WorldFixture f;
    scribble(f.world());
    f.pause();
    f.restart();  // values brought into range by a load are the ones that come back
    const auto stored = snapshot(f.world());
    for (const Layout& victim : layouts(f.world())) {
      const std::string& key = victim.key;
      const std::string good = *f.store.get(key);
      f.store.set(key, broken);
      f.restart();
      EXPECT_EQ(f.world().loadWarnings().size(), 1u) << key << " <- " << broken;
      const auto now = snapshot(f.world());
      for (const ComponentInfo& ci : f.world().components())
        for (const FieldAccess& fa : ci.fields) {
          if (!fa.saved) continue;
          const std::string k = at(ci.name, fa.name);
          const auto& want = ci.name == victim.component ? initial.at(k) : stored.at(k);
          EXPECT_EQ(now.at(k), want) << k << " with " << key << " <- " << broken;
        }
      f.store.set(key, good);
    }
  }
}

// Member by member: a wrong type, a non-integral or out-of-range integer, a non-finite float
// reads as absent (0); the rest of the record loads.
TEST(Records, MemberOfTheWrongShapeReadsAsAbsent) {
  struct Case {
    const char* value;
    bool okForInt;
    bool okForFloat;
  };
  const Case cases[] = {
      {"\"7\"", false, false}, {"true", false, false},  {"null", false, false},
      {"[7]", false, false},   {"{\"a\":7}", false, false}, {"7.5", false, true},
      {"7.0", true, true},     {"2147483648", false, true}, {"-2147483649", false, true},
      {"1e40", false, false},  {"-7", true, true},
  };
  WorldFixture f;
  for (const Layout& l : layouts(f.world())) {
    // Each record's first integer and first float member stand for their siblings: the routine
    // is generic.
    for (const bool wantFloat : {false, true}) {
      size_t victim = l.members.size();
      for (size_t i = 0; i < l.members.size(); ++i)
        if (l.members[i].second == wantFloat) {
          victim = i;
          break;
        }
      if (victim == l.members.size()) continue;
      for (const Case& c : cases) {
        std::string text = "{";
        for (size_t i = 0; i < l.members.size(); ++i)
          text += (i ? ",\"" : "\"") + l.members[i].first + "\":" + (i == victim ? c.value : "3");
        text += "}";
        f.store.set(l.key, text);
        f.restart();
        const ComponentInfo& now = *f.world().component(l.component);
        for (size_t i = 0; i < l.members.size(); ++i) {
          const FieldAccess& fa = *now.field(l.members[i].first);
          const bool ok = wantFloat ? c.okForFloat : c.okForInt;
          const double got = fa.i ? *fa.i : static_cast<double>(*fa.f);
          if (i != victim)
            EXPECT_EQ(got, 3.0) << l.key << "." << fa.name;
          else if (!ok)
            EXPECT_EQ(got, 0.0) << l.key << "." << fa.name << " <- " << c.value;
          else
            EXPECT_NE(got, 0.0) << l.key << "." << fa.name << " <- " << c.value;
        }
      }
    }
  }
}

TEST(Records, FloatsReadBackToTheSameFloat) {
  WorldFixture f;
  const float samples[] = {0.02f, 0.1f, 1.0f / 3.0f, 1500.0f, -0.0f, 3.4e38f, 1e-30f, 59.98f};
  for (const Layout& l : layouts(f.world()))
    for (const auto& [name, isFloat] : l.members) {
      if (!isFloat) continue;
      for (const float v : samples) {
        *f.world().component(l.component)->field(name)->f = v;
        f.pause();
        f.restart();
        EXPECT_EQ(*f.world().component(l.component)->field(name)->f, v) << name;
      }
      return;  // one float member stands for all: the writer is generic
    }
}

}  // namespace
}  // namespace quir
