// Passive abilities (damage per second up to a cap) and the two spell upgrades.
#include "shop/abilities.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "shop/spells.hpp"
#include "shop/weapons.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

// Checks, through the game's own click handlers, that buying passive abilities and spell upgrades
// moves stock, level, price and damage together. A test builds a fresh WorldFixture, sets the
// counters it cares about, presses, and compares. Counters change at the press itself, whereas the
// labels are read after f.step(), which writes them. The ability tests run from one table whose
// strings name counters at run time, so the compiler cannot check those names. The last test goes
// through pause and restart to cover the stored records.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A row describes one ability. Its strings are joined by at() into component and member paths, so
// they must match the names the game uses. The cost at level 0 and at level 1 is enough to tell a
// rising price (100, then 200) from a flat one (5, then 5).
struct Ability {
  const char* component;
  const char* level;
  const char* label;
  const char* currency;  // a counter of Game
  int32_t price;         // at level 0
  int32_t nextPrice;     // at level 1
  int32_t cap;
  int32_t damageSec;
  const char* capText;
};
const Ability kAbilities[] = {
    {"buysec1", "lvlupsecone", "lvlupTextsec", "money", 100, 200, 30, 4, "/30 UP"},
    {"buysec2", "lvlupsectwo", "lvlupTextsec", "crystall", 5, 5, 200, 3, "/200 UP"},
    {"buysec3", "lvlupsecthree", "lvlupTextsec1", "money", 1000, 1000, 10, 2, "/10 UP"},
    {"buysec4", "lvlupsecfo", "lvlupTextsec", "crystall", 20, 20, 30, 15, "/30 UP"},
};

// GoogleTest takes letters, digits and underscores in a case name, and names must differ within a
// suite; the component names meet both rules.
std::string abilityName(const Ability& a) { return a.component; }

class EveryAbility : public ::testing::TestWithParam<Ability> {};

TEST_P(EveryAbility, EachLevelAddsDamagePerSecondForItsPrice) {
  const Ability& a = GetParam();
  WorldFixture f;
  int32_t& stock = counter(f, at("Game", a.currency));
  // One short of two purchases: for buysec1 100 + 200 - 1 = 299, so the first press leaves 199 and
  // the second is refused.
  stock = a.price + a.nextPrice - 1;
  call(f, at(a.component, "OnClick"));
  EXPECT_EQ(stock, a.nextPrice - 1);
  EXPECT_EQ(counter(f, at(a.component, a.level)), 1);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, a.damageSec);
  call(f, at(a.component, "OnClick"));  // one short of the next price
  EXPECT_EQ(stock, a.nextPrice - 1);
  EXPECT_EQ(counter(f, at(a.component, a.level)), 1);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, a.damageSec);
  f.step();
  EXPECT_EQ(object(f, at(a.component, a.label)).text(), std::string("1") + a.capText);
}

INSTANTIATE_TEST_SUITE_P(PassiveAbilities, EveryAbility, ::testing::ValuesIn(kAbilities),
                         [](const auto& row) { return abilityName(row.param); });

// An ability and the level stored for it: its cap, one past it, the 32-bit limit.
std::vector<std::tuple<Ability, int32_t>> storedLevels() {
  // Three levels for each of the four rows give twelve cases; for buysec1 they are 30, 31 and
  // 2147483647. The last would overflow if a press added one before comparing with the cap.
  std::vector<std::tuple<Ability, int32_t>> out;
  for (const Ability& a : kAbilities)
    for (const int32_t stored : {a.cap, a.cap + 1, kMax}) out.emplace_back(a, stored);
  return out;
}

class AbilityStoredAt : public ::testing::TestWithParam<std::tuple<Ability, int32_t>> {};

TEST_P(AbilityStoredAt, NoLevelPastTheCapWhateverTheStock) {
  const auto& [a, stored] = GetParam();
  WorldFixture f;
  counter(f, at(a.component, a.level)) = stored;
  // A stock at the limit covers the price, so the cap must be what refuses. A level beyond the cap
  // stays as stored and is not pulled back to it.
  counter(f, at("Game", a.currency)) = kMax;
  call(f, at(a.component, "OnClick"));
  EXPECT_EQ(counter(f, at(a.component, a.level)), stored);
  EXPECT_EQ(counter(f, at("Game", a.currency)), kMax);
  // Writing the level directly adds no damage, so 0 here means the press added none.
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 0);
}

INSTANTIATE_TEST_SUITE_P(PassiveAbilities, AbilityStoredAt, ::testing::ValuesIn(storedLevels()),
                         [](const auto& row) {
                           // The component name alone would repeat for the three levels of a row,
                           // so the level is made part of the case name.
                           return abilityName(std::get<0>(row.param)) + "_at" +
                                  numberName(std::get<1>(row.param));
                         });

TEST(PassiveAbilities, FirstAbilityBoughtToItsCap) {
  WorldFixture f;
  buysec1& a = f.get<buysec1>();
  // One purchase below the cap of 30. The price has to be set to match, as the two are separate
  // members: at level n it is 100 * (n + 1), which is 3000 at level 29.
  a.lvlupsecone = 29;
  a.pricesecone = 3000;
  f.get<Game>().money = 10000;
  a.OnClick();
  EXPECT_EQ(a.lvlupsecone, 30);
  EXPECT_EQ(a.pricesecone, 3100);
  EXPECT_EQ(f.get<Game>().money, 7000);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 4);
  // The 7000 left would cover the 3100 now asked, so it is the cap that refuses.
  a.OnClick();
  EXPECT_EQ(a.lvlupsecone, 30);
  EXPECT_EQ(f.get<Game>().money, 7000);
  f.step();
  EXPECT_EQ(a.levelText.text(), "30/30 UP");
  EXPECT_EQ(a.priceseconetext.text(), "3100");
}

TEST(PassiveAbilities, ThirdAbilityCostsTheSameAtEveryLevel) {
  WorldFixture f;
  f.get<Game>().money = 20000;
  // Twelve presses against a cap of 10: ten are paid at 1000 each, and two are refused although
  // the remaining 10000 would pay for them. Damage per second is 10 * 2 = 20.
  for (int i = 0; i < 12; ++i) f.get<buysec3>().OnClick();
  EXPECT_EQ(f.get<buysec3>().lvlupsecthree, 10);
  EXPECT_EQ(f.get<Game>().money, 10000);
  EXPECT_EQ(f.get<passivedamage>().damage_sec, 20);
  f.step();
  EXPECT_EQ(f.get<buysec3>().levelText.text(), "10/10 UP");
}

TEST(Spells, SuperStrikeUpgrade) {
  WorldFixture f;
  Game& g = f.get<Game>();
  spellbuy1& s = f.get<spellbuy1>();
  // 299 pays the first price of 100 and leaves 199, one short of the raised price, so one amount
  // covers both the sale and the refusal.
  g.money = 299;
  s.OnClick();
  EXPECT_EQ(g.money, 199);
  EXPECT_EQ(g.superudardamage, 6);
  EXPECT_EQ(s.superudarprice, 200);
  EXPECT_EQ(s.procentspell, 600);
  EXPECT_EQ(s.levelsuperudar, 1);
  s.OnClick();  // 199 is short of 200
  EXPECT_EQ(g.money, 199);
  EXPECT_EQ(g.superudardamage, 6);
  EXPECT_EQ(s.levelsuperudar, 1);
  f.step();
  EXPECT_EQ(s.levelText.text(), "1");
  EXPECT_EQ(s.priceText.text(), "200");
  // The space after the percent sign is part of the label, and the comparison is exact.
  EXPECT_EQ(s.percentText.text(), "600% ");
}

TEST(Spells, MoneySpellUpgradeShowsLikeTheSuperStrike) {
  WorldFixture f;
  Game& g = f.get<Game>();
  spellbuy2& s = f.get<spellbuy2>();
  // The first price is 200, so 15000 is left and the money label shows it in thousands as 15K.
  g.money = 15200;
  s.OnClick();
  EXPECT_EQ(g.money, 15000);
  EXPECT_EQ(g.moneylopata, 6);
  EXPECT_EQ(s.moneylopataprice, 400);
  EXPECT_EQ(s.procentmoneylopata, 6);
  EXPECT_EQ(s.levelmoneylopata, 1);
  f.step();
  EXPECT_EQ(s.levelText.text(), "1");
  EXPECT_EQ(s.priceText.text(), "400");
  EXPECT_EQ(s.percentText.text(), "6% ");
  EXPECT_EQ(s.moneyText4.text(), "15K");
}

TEST(Spells, MoneySpellOpensAtTheThirdLevelOfItemThree) {
  WorldFixture f;
  spellbuy2& s = f.get<spellbuy2>();
  // The notice and the spell control follow the level at the step, so both sides of the threshold
  // need a step of their own.
  f.get<buy3>().level = 2;
  f.step();
  EXPECT_TRUE(s.predupresdenie2.shown());
  EXPECT_FALSE(s.spell2activate.shown());
  f.get<buy3>().level = 3;
  f.step();
  EXPECT_FALSE(s.predupresdenie2.shown());
  EXPECT_TRUE(s.spell2activate.shown());
}

TEST(Spells, PriceAtTheLimitStaysThere) {
  WorldFixture f;
  Game& g = f.get<Game>();
  // The price is 2147483597, and paying it out of 2147483647 leaves 50. Raising it by another 100
  // would pass the 32-bit limit, so the price stops there instead of wrapping.
  f.get<spellbuy1>().superudarprice = kMax - 50;
  g.superudardamage = kMax;
  g.money = kMax;
  f.get<spellbuy1>().OnClick();
  EXPECT_EQ(f.get<spellbuy1>().superudarprice, kMax);
  EXPECT_EQ(g.superudardamage, kMax);
  EXPECT_EQ(g.money, 50);
}

TEST(AbilitiesAndSpells, RecordsKeepEveryMemberAcrossARestart) {
  WorldFixture f;
  // Within a component the values differ from one another, so two members swapped in a record
  // would show.
  f.get<buysec1>().lvlupsecone = 7;
  f.get<buysec1>().pricesecone = 800;
  f.get<buysec2>().lvlupsectwo = 150;
  f.get<buysec3>().lvlupsecthree = 4;
  f.get<buysec4>().lvlupsecfo = 12;
  f.get<spellbuy1>().levelsuperudar = 2;
  f.get<spellbuy1>().superudarprice = 300;
  f.get<spellbuy1>().procentspell = 700;
  f.get<spellbuy2>().levelmoneylopata = 3;
  f.get<spellbuy2>().moneylopataprice = 800;
  f.get<spellbuy2>().procentmoneylopata = 8;
  // pause() writes the records that restart() reads back. The JSON is compared as text, so member
  // names and their order are part of the stored format.
  f.pause();
  EXPECT_EQ(*f.store.get("KV"), R"({"lvlupsecone":7,"pricesecone":800})");
  EXPECT_EQ(*f.store.get("AC"),
            R"({"levelmoneylopata":3,"moneylopataprice":800,"procentmoneylopata":8})");
  f.restart();
  EXPECT_EQ(f.get<buysec1>().lvlupsecone, 7);
  EXPECT_EQ(f.get<buysec1>().pricesecone, 800);
  EXPECT_EQ(f.get<buysec2>().lvlupsectwo, 150);
  EXPECT_EQ(f.get<buysec3>().lvlupsecthree, 4);
  EXPECT_EQ(f.get<buysec4>().lvlupsecfo, 12);
  EXPECT_EQ(f.get<spellbuy1>().levelsuperudar, 2);
  EXPECT_EQ(f.get<spellbuy1>().superudarprice, 300);
  EXPECT_EQ(f.get<spellbuy1>().procentspell, 700);
  EXPECT_EQ(f.get<spellbuy2>().levelmoneylopata, 3);
  EXPECT_EQ(f.get<spellbuy2>().moneylopataprice, 800);
  EXPECT_EQ(f.get<spellbuy2>().procentmoneylopata, 8);
}

}  // namespace
}  // namespace quir
