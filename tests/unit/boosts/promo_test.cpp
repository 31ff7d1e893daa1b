// Promo codes compare the text exactly and grant what their settings say; the hidden grant
// button shows only while the vella equal the trigger amount.
#include <gtest/gtest.h>

#include <limits>

#include "boosts/adthree.hpp"
#include "boosts/promo.hpp"
#include "bosses/skorrathregen.hpp"
#include "core/game.hpp"
#include "heroes/premium_heroes.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// The values the three codes change, read together so that a code paying into the wrong one fails
// as well.
struct Grants {
  int32_t money, crystall, premium8, crystalCodeUsed;
  float dragonCooldown;
  bool operator==(const Grants&) const = default;
};
Grants grantsOf(WorldFixture& f) {
  const Game& g = f.get<Game>();
  return {g.money, g.crystall, premiumOwned(f.world(), PremiumTorvash),
          f.get<adthree>().prowerkakodacrys4, f.get<skorrathregen>().timeStart};
}
// The state of a fresh fixture, whose cool-down starts at 1500, so a refused text must leave it
// there.
constexpr Grants kNothing{0, 0, 0, 0, 1500.0f};

TEST(PromoCodes, OnlyTheExactTextOfACodeGrants) {
  struct Case {
    // A std::string, so one case can hold a zero byte: built with length 6, it is a code plus that
    // byte, which a C string would cut back to the valid code.
    std::string text;
    Grants after;
  };
  const Case cases[] = {
      {"K71T5N4", {200000000, 200000000, 0, 0, 1500.0f}},
      {"R48M205", {0, 0, 1, 0, 2.0f}},
      {"P7364", {0, 35, 0, 1, 1500.0f}},
      {"k71t5n4", kNothing},
      {"r48m205", kNothing},
      {" K71T5N4", kNothing},
      {"K71T5N4 ", kNothing},
      {"K71T5N4\n", kNothing},
      {"K71T5N", kNothing},
      {"P7364P7364", kNothing},
      {"", kNothing},
      {std::string(100000, 'K'), kNothing},
      {"К71Т5Н4", kNothing},  // Cyrillic look-alikes
      {"P7364\u200b", kNothing},
      {std::string("P7364\0", 6), kNothing},
  };
  for (const Case& c : cases) {
    // A new game per case keeps one code's grant, or its used mark, out of the next.
    WorldFixture f;
    f.get<scrinput>().LockInput(c.text);
    EXPECT_EQ(grantsOf(f), c.after) << "text of " << c.text.size() << " bytes: " << c.text.substr(0, 20);
  }
}

TEST(PromoCodes, TheFirstTwoRepeatTheThirdGrantsOnce) {
  WorldFixture f;
  scrinput& s = f.get<scrinput>();
  s.LockInput("K71T5N4");
  s.LockInput("K71T5N4");
  EXPECT_EQ(f.get<Game>().money, 400000000);
  EXPECT_EQ(f.get<Game>().crystall, 400000000);

  // Cleared so the count shows the third code alone: 35 after two entries, where a second grant
  // would make 70.
  f.get<Game>().crystall = 0;
  s.LockInput("P7364");
  s.LockInput("P7364");
  EXPECT_EQ(f.get<Game>().crystall, 35);

  f.get<skorrathregen>().timeStart = 700.0f;
  s.LockInput("R48M205");
  EXPECT_FLOAT_EQ(f.get<skorrathregen>().timeStart, 2.0f);
}

TEST(PromoCodes, RepeatedGrantsStopAtTheLargestCounter) {
  WorldFixture f;
  // Ten entries give 2,000,000,000; the eleventh would pass 2,147,483,647, so it and the twelfth
  // must hold at the maximum rather than wrap.
  for (int i = 0; i < 12; ++i) f.get<scrinput>().LockInput("K71T5N4");
  EXPECT_EQ(f.get<Game>().money, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(f.get<Game>().crystall, std::numeric_limits<int32_t>::max());
}

TEST(PromoCodes, TheCodesComeFromTheSettings) {
  Settings s;
  s.promoCodes.money = "SPRING";
  s.promoCodes.dragon = "";  // switched off
  WorldFixture f(s);
  scrinput& in = f.get<scrinput>();
  in.LockInput("K71T5N4");
  in.LockInput("");
  EXPECT_EQ(grantsOf(f), kNothing);
  in.LockInput("SPRING");
  EXPECT_EQ(f.get<Game>().money, 200000000);
}

TEST(PromoCodes, TheInputFieldCarriesTheTextToTheCheck) {
  WorldFixture f;
  const Obj& field = f.get<scrinput>().mainInputField;
  f.world().edit(field.id(), "P7364");
  EXPECT_EQ(f.get<Game>().crystall, 35);
  EXPECT_EQ(field.text(), "P7364");  // the field keeps the text
}

TEST(HiddenGrant, ShownOnlyAtTheTriggerAmount) {
  // Two amounts show that the trigger is read from the settings, not fixed.
  for (const int32_t amount : {777, 305}) {
    Settings s;
    s.hiddenGrantAmount = amount;
    WorldFixture f(s);
    Game& g = f.get<Game>();
    const Obj& button = f.get<cheat>().cheatbut;
    // The neighbours on both sides rule out a threshold: with 777 set, neither 776 nor 778 shows
    // the button.
    for (const int32_t money : {amount - 1, amount + 1, 0}) {
      g.money = money;
      f.step();
      EXPECT_FALSE(button.shown()) << money;
    }
    g.money = amount;
    f.step();
    EXPECT_TRUE(button.shown());
    f.get<cheat>().OnClick();
    EXPECT_EQ(g.money, amount + 2000000);
    EXPECT_EQ(g.crystall, 1000000);
    // The grant itself moves the vella off the trigger, from 777 to 2,000,777, so the next step
    // hides the button.
    f.step();
    EXPECT_FALSE(button.shown());
  }
}

}  // namespace
}  // namespace quir
