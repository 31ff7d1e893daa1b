// A World reset in place is the World a fresh launch from the same store builds: every member,
// every object's shown flag and text, the warnings of the load.
#include <gtest/gtest.h>

#include <bit>

#include "core/game.hpp"
#include "core/world.hpp"
#include "platform/headless.hpp"

namespace quir {
namespace {

struct Host : HeadlessPlatform {
  Host() : HeadlessPlatform(3) {}
};

void expectSame(World& a, World& b) {
  ASSERT_EQ(a.components().size(), b.components().size());
  for (size_t c = 0; c < a.components().size(); ++c) {
    const ComponentInfo& x = a.components()[c];
    const ComponentInfo& y = b.components()[c];
    for (size_t f = 0; f < x.fields.size(); ++f) {
      if (x.fields[f].i) {
        EXPECT_EQ(*x.fields[f].i, *y.fields[f].i) << x.name << "." << x.fields[f].name;
      } else {
        EXPECT_EQ(std::bit_cast<uint32_t>(*x.fields[f].f), std::bit_cast<uint32_t>(*y.fields[f].f))
            << x.name << "." << x.fields[f].name;
      }
    }
  }
  for (int32_t id = 0; id < static_cast<int32_t>(a.scene().size()); ++id) {
    EXPECT_EQ(a.scene().shown(id), b.scene().shown(id)) << a.scene().source().objects[id].name;
    EXPECT_EQ(a.scene().text(id), b.scene().text(id)) << a.scene().source().objects[id].name;
  }
  EXPECT_EQ(a.loadWarnings(), b.loadWarnings());
  EXPECT_EQ(a.scene().changed(), b.scene().changed());
}

TEST(WorldReset, IsAFreshLaunchFromTheStore) {
  Host played, fresh;
  World world(played.platform);
  // Play a while: kills, purchases, every handler once, labels and panels changed.
  world.get<Game>().damage = 5000;
  world.get<Game>().money = 900'000;
  for (int i = 0; i < 300; ++i) {
    world.get<Game>().OnClick();
    world.step(0.02f);
  }
  for (const auto& ci : world.components())
    for (const auto& h : ci.handlers) h.call(ci.self, "");
  world.step(0.02f);
  world.pause();
  played.store.set("AV", "not json");  // one unreadable record: its warning comes again
  world.step(0.02f);  // and a step after the pause, which the store does not see

  for (const std::string& k : played.store.keys()) fresh.store.set(k, *played.store.get(k));
  played.random.reseed(9);
  fresh.random.reseed(9);
  world.reset();
  World launched(fresh.platform);
  EXPECT_FALSE(launched.loadWarnings().empty());
  expectSame(world, launched);

  // and the reset World plays on exactly as the launched one
  for (World* w : {&world, &launched}) {
    w->get<Game>().OnClick();
    w->step(0.02f);
  }
  expectSame(world, launched);
}

}  // namespace
}  // namespace quir
