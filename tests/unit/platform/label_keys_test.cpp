// A counter label keeps what its text was last built from and builds it again only when that
// changes. Whatever writes a label in between (another reference, other pieces, a plain text, a
// restart), the text must be the one building it anew would give.
#include <gtest/gtest.h>

#include <string>

#include "core/passivedamage.hpp"
#include "core/player.hpp"
#include "heroes/premium_heroes.hpp"
#include "platform/text.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

SceneSource oneLabel() {
  ObjectDef label;
  label.name = "count";
  label.kind = ObjectKind::Label;
  label.text = "start";
  return SceneSource{{label}, {}};
}

class LabelKeys : public ::testing::Test {
 protected:
  const SceneSource source_ = oneLabel();
  Scene scene_{source_};
  const std::string name_ = "Counter.count";
  Obj a_ = scene_.handle(0, &name_), b_ = scene_.handle(0, &name_);
};

TEST_F(LabelKeys, AnyOtherWriteInBetweenIsBuiltOver) {
  static constexpr char kXY[] = "xy";
  struct Case {
    const char* what;
    void (*between)(const Obj& other, Scene& scene);
    const char* shows;  // what the label shows after it
  };
  const Case cases[] = {
      {"a plain text", [](const Obj& o, Scene&) { o.setText("x5"); }, "x5"},
      {"other pieces", [](const Obj& o, Scene&) { o.setNumber(5, "y"); }, "y5"},
      {"other pieces of the same length", [](const Obj& o, Scene&) { o.setNumber(5, "ab"); },
       "ab5"},
      {"a shorter view of the same piece",
       [](const Obj& o, Scene&) { o.setNumber(5, std::string_view(kXY, 1)); }, "x5"},
      {"another form of the same number", [](const Obj& o, Scene&) { o.setHp(5); }, "5 HP"},
      {"a pair", [](const Obj& o, Scene&) { o.setPair(5, "/", 0); }, "5/0"},
      {"a restart", [](const Obj&, Scene& s) { s.reset(); }, "start"},
  };
  for (const Case& c : cases) {
    a_.setNumber(5, std::string_view(kXY, 2));
    ASSERT_EQ(a_.text(), "xy5");
    c.between(b_, scene_);
    EXPECT_EQ(b_.text(), c.shows) << c.what;
    a_.setNumber(5, std::string_view(kXY, 2));
    EXPECT_EQ(a_.text(), "xy5") << c.what;
  }
}

TEST_F(LabelKeys, TheSameKeyThroughAnotherReferenceIsNoChange) {
  a_.setPair(3, " / ", 20, {}, "Lv. ");
  scene_.clearJournal();
  b_.setPair(3, " / ", 20, {}, "Lv. ");
  EXPECT_EQ(b_.text(), "Lv. 3 / 20");
  EXPECT_TRUE(scene_.changed().empty());
}

TEST_F(LabelKeys, TimersShowTheWholeSecondOfTheirText) {
  for (const float t : {0.4f, 0.5f, 1.5f, 2.5f, -0.4f, -2.5f, 59.99f, 4194303.5f, 4194304.5f,
                        1e9f, 1e16f, -1e16f}) {
    a_.setSeconds(t, "T ", " s");
    EXPECT_EQ(a_.text(), std::string(TextBuf("T ").add(wholeSeconds(t)).add(" s"))) << t;
  }
}

// The whole game beside a copy of itself whose labels all build their texts at every write:
// after every step and every press both scenes show the same texts and journal the same changes.
TEST(LabelKeysInTheGame, EveryTextIsTheOneBuiltAnew) {
  WorldFixture kept, built;
  for (WorldFixture* f : {&kept, &built}) {
    Player& g = player(f->world());
    g.level = 740;
    g.glawa = 8;
    g.money = 12'500'000;
    g.crystall = 4200;
    g.damage = 52'000;
    g.langCheck = 1;
    premiumOwned(f->world(), PremiumVardun) = 1;
    f->get<passivedamage>().damage_sec = 9'000;
  }
  const auto objects = static_cast<int32_t>(kept.world().scene().size());
  for (int32_t i = 0; i < 3 * objects; ++i) {
    const int32_t pressed = i % 3 == 0 ? i / 3 : -1;
    for (WorldFixture* f : {&kept, &built}) {
      if (f == &built) f->world().scene().forgetKeys();
      if (pressed >= 0) f->world().press(pressed);
      if (f == &built) f->world().scene().forgetKeys();
      f->step();
    }
    const Scene& k = kept.world().scene();
    const Scene& b = built.world().scene();
    ASSERT_EQ(k.changed(), b.changed()) << "after press " << pressed << ", step " << i;
    for (int32_t id = 0; id < objects; ++id)
      ASSERT_EQ(k.text(id), b.text(id))
          << k.source().objects[static_cast<size_t>(id)].name << " after step " << i;
    kept.world().scene().clearJournal();
    built.world().scene().clearJournal();
  }
}

}  // namespace
}  // namespace quir
