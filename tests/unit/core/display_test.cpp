// The heads-up display: the money and hit-point forms, the whole-second text, the labels of the
// step, the potion stock, the skin objects and both languages.
#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "core/game.hpp"
#include "shop/weapons.hpp"

namespace quir {

namespace {
// One table a text form: each value and the text it gives.
template <class V, class Form>
void expectForms(Form form, std::initializer_list<std::pair<V, const char*>> cases) {
  // The value is streamed after the check so that a failing row of the table names itself.
  for (const auto& [v, text] : cases) EXPECT_EQ(form(v).view(), text) << v;
}
}  // namespace

TEST(TextForms, MoneyForm) {
  // From 15000 to 999999 the amount is cut to whole thousands, not rounded, so 999999 gives 999K.
  // From 1000000 on, and below zero, it is written in full. The value type must be named in the
  // call because nested braces give the compiler nothing to deduce it from.
  expectForms<int32_t>(moneyForm, {{0, "0"},           {14999, "14999"},     {15000, "15K"},
                                   {999999, "999K"},   {1000000, "1000000"}, {-20000, "-20000"},
                                   {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}});
}

TEST(TextForms, HitPointForm) {
  // Shortening begins at 100000 and drops the rest: 185472 becomes 185K. 99999 is the last value
  // written in full.
  expectForms<int32_t>(
      hpForm, {{1, "1 HP"}, {99999, "99999 HP"}, {100000, "100K HP"}, {185472, "185K HP"}});
}

TEST(TextForms, WholeSecondsRoundHalfToEven) {
  // A tie goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. A negative
  // value that rounds to zero loses its sign: -0.4 gives 0, not -0.
  expectForms<float>(wholeSeconds, {{0.5f, "0"},  {1.5f, "2"},    {2.5f, "2"},   {-0.0f, "0"},
                                    {7.0f, "7"},  {0.49f, "0"},   {59.98f, "60"}, {-1.5f, "-2"},
                                    {-0.4f, "0"}});
}

TEST(TextForms, FloatShortestRoundTrip) {
  // The text is the shortest that reads back as the same float, so 0.02f gives 0.02 without stray
  // digits. Small values change to exponent form between 0.001 and 0.0001, and negative zero is
  // written as 0.
  expectForms<float>(floatText, {{1500.0f, "1500"},  {10.0f, "10"},       {0.02f, "0.02"},
                                 {1.5f, "1.5"},     {300.0f, "300"},     {-0.4f, "-0.4"},
                                 {123.456f, "123.456"}, {0.001f, "0.001"}, {0.0001f, "1e-04"},
                                 {1e-5f, "1e-05"},  {1e30f, "1e+30"},    {16777216.0f, "16777216"},
                                 {3.4028235e38f, "3.4028235e+38"},       {-0.0f, "0"}});
}

TEST(Display, MoneyLabelsUseTheMoneyForm) {
  Battle f;
  Game& g = f.g();
  g.money = 15000;
  f.step();
  EXPECT_EQ(g.moneyText.text(), "15K");
  EXPECT_EQ(g.moneyText123.text(), "15K");
  g.money = 1000000;
  f.step();
  EXPECT_EQ(g.moneyText.text(), "1000000");
}

TEST(Display, LargeEnemiesKeepTheKillAndMoneyLabels) {
  Battle f;
  Game& g = f.g();
  g.killstat = 4;
  g.money = 12;
  f.step();
  EXPECT_EQ(g.killstattext.text(), "4");
  // At 185472 hit points the step leaves these two labels alone, so they keep 4 and 12 although
  // the fields now hold 5 and 13.
  g.score = 185472;
  g.killstat = 5;
  g.money = 13;
  f.step();
  EXPECT_EQ(g.scoreText.text(), "185K HP");
  EXPECT_EQ(g.killstattext.text(), "4");
  EXPECT_EQ(g.moneyText123.text(), "12");
  // Back under 100000 the labels are written again, and the kill count catches up with its field.
  g.score = 99999;
  f.step();
  EXPECT_EQ(g.scoreText.text(), "99999 HP");
  EXPECT_EQ(g.killstattext.text(), "5");
}

TEST(Display, TapDamagePopupShowsTheDamageOfTheNextTap) {
  Battle f;
  Game& g = f.g();
  g.damage = 21;
  f.step();
  EXPECT_EQ(g.damageanim145.text(), "21");
  // An active potion doubles the tap, so the popup, written by the step ahead of the tap, goes
  // from 21 to 42.
  g.doubleschetone = 1;
  f.step();
  EXPECT_EQ(g.damageanim145.text(), "42");
}

TEST(Display, PotionStock) {
  Battle f;
  Game& g = f.g();
  f.step();
  EXPECT_FALSE(g.craftitemoneObject.shown());
  g.craftitemone = 2;
  f.step();
  EXPECT_TRUE(g.craftitemoneObject.shown());
  EXPECT_EQ(g.craftitemoneText.text(), "x2");
  // While a potion is active, the object and its count stay as they were ...
  g.craftitemone = 3;
  g.doubleschetone = 1;
  f.step();
  EXPECT_TRUE(g.craftitemoneObject.shown());
  EXPECT_EQ(g.craftitemoneText.text(), "x2");
  // ... unless the stock ran out.
  g.craftitemone = 0;
  f.step();
  EXPECT_FALSE(g.craftitemoneObject.shown());
}

TEST(Display, LevelTwoObjectStaysOnceShown) {
  Battle f;
  Game& g = f.g();
  f.step();
  EXPECT_FALSE(g.level2.shown());
  g.level = 2;
  f.step();
  EXPECT_TRUE(g.level2.shown());
  // The step only ever shows this object, so falling back to level 1 does not hide it.
  g.level = 1;
  f.step();
  EXPECT_TRUE(g.level2.shown());
}

TEST(Display, TheSelectedSkinIsTheOneShown) {
  Battle f;
  Game& g = f.g();
  // The order must follow the skin numbers, because skin n is looked up at index n - 1.
  const Obj* skins[] = {&g.skin1obj,  &g.skin2obj,  &g.skin3obj,  &g.skin4obj,  &g.skin5obj,
                        &g.skin6obj,  &g.skin7obj,  &g.skin8obj,  &g.skin9obj,  &g.skin10obj,
                        &g.skin11obj, &g.skin12obj, &g.skin13obj, &g.skin14obj};
  // Going from 3 to 14 in the same game also proves that the earlier skin is hidden again; 0
  // selects none of the fourteen.
  for (const int32_t selected : {3, 14, 0}) {
    g.skin_number = selected;
    f.step();
    for (int32_t n = 1; n <= 14; ++n)
      EXPECT_EQ(skins[n - 1]->shown(), n == selected) << "selected " << selected << ", skin " << n;
  }
}

TEST(Display, MiniBossHitPointsLabel) {
  Battle f;
  Game& g = f.g();
  // No fight is started here: the label follows the field even while no mini-boss is active.
  g.minibosshp = 1234;
  f.step();
  EXPECT_EQ(g.minibosshpText.text(), "1234 HP");
}

// The 36 language labels of Game: Russian texts carry Cyrillic letters, English ones none.
class Languages : public ::testing::Test {
 protected:
  // In UTF-8 the bytes 0xD0 and 0xD1 lead the letters U+0400 to U+047F, which cover Russian, so
  // one such byte is enough. The cast matters where char is signed: the byte would then be
  // negative and never equal 0xD0.
  static bool cyrillic(const std::string& s) {
    for (const char c : s)
      if (static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1)
        return true;
    return false;
  }
  // Each label is found by its reference name in the component's table, so a name here must match
  // the reference exactly.
  std::vector<const Obj*> labels() {
    std::vector<const Obj*> out;
    const ComponentInfo* ci = f.world().component("Game");
    for (const char* n :
         {"afk_text", "wnali_mush", "wnali_mask", "placehol_promo", "was_pers_leveltext",
          "was_pers", "dmg_txt", "dmg_sec_txt", "glaw_txt", "glawa_astenhold", "perekl_glawi",
          "minib_text", "grib_text", "maska_text", "we_pub_vk_txt", "gotoquirendal_txt",
          "hi1_txt", "hi2_txt", "hi3_txt", "hi4_txt", "hi5_txt", "hi6_txt", "hi7_txt",
          "shop_name", "shop_item_1", "shop_item_2", "shop_item_3", "shop_item_4",
          "shop_item_5", "shop_item_6", "shop_item_7", "shop_item_8", "shop_item_9",
          "shop_item_10", "shop_item_11", "shop_item_12"})
      out.push_back(ci->ref(n)->one);
    return out;
  }
  // Each test gets its own fixture object, so a language chosen in one test does not carry over to
  // the next.
  Battle f;
};

TEST_F(Languages, EnglishButtonSwitchesAllLabelsAtTheNextStep) {
  Game& g = f.g();
  const auto all = labels();
  ASSERT_EQ(all.size(), 36u);
  f.press("core_lang_en");
  EXPECT_EQ(g.langCheck, 1);
  EXPECT_EQ(g.language, 101);
  // The button only sets the two fields; the texts change when a step runs, so all labels are
  // still Russian here.
  for (const Obj* l : all) EXPECT_TRUE(cyrillic(l->text())) << *l->refName();  // not yet
  f.step();
  for (const Obj* l : all) EXPECT_FALSE(cyrillic(l->text())) << *l->refName();
  EXPECT_FALSE(g.langcheck.shown());
  // The expected text contains two zero-width spaces before TWO; they are part of the label and
  // the comparison is exact.
  EXPECT_EQ(g.hi4_txt.text(),
            "EXCELLENT! YOU KILLED THE ENEMY AND GOT \u200B\u200BTWO VELLA FOR HIM");
  // This shop label is not in the list of 36 but follows the same switch. Its padding spaces count
  // in the comparison.
  EXPECT_EQ(f.get<buy6>().nameText.text(), "Undrel Tale             Lv. ");
  EXPECT_EQ(g.afk_text.text(), "*CHECK FOR AFK* PLEASE CLICK THE CHECK");
}

TEST_F(Languages, RussianButtonAndBackAgain) {
  Game& g = f.g();
  const auto all = labels();
  // The labels start in Russian, so the test goes through English first; otherwise the Russian
  // button would have nothing to change.
  f.press("core_lang_en");
  f.step();
  reveal(f, "core_lang_ru");  // the page shows the language panel again with the settings
  f.press("core_lang_ru");
  EXPECT_EQ(g.language, 100);
  f.step();
  for (const Obj* l : all) EXPECT_TRUE(cyrillic(l->text())) << *l->refName();
  EXPECT_EQ(f.get<buy6>().nameText.text(), "Сказ   Ундрела             Lv. ");
  EXPECT_EQ(g.perekl_glawi.text(), "ПЕРЕКЛЮЧИТЬ ГЛАВЫ: ");
}

TEST_F(Languages, AnyOtherValueKeepsTheLastLanguage) {
  Game& g = f.g();
  const auto all = labels();
  // Starting from English makes the check meaningful: a value that fell back to the Russian
  // default would show up as Cyrillic.
  g.language = 101;
  f.step();
  for (const int32_t other : {0, 1, 3, 102}) {
    g.language = other;
    f.step();
    for (const Obj* l : all) EXPECT_FALSE(cyrillic(l->text())) << other << " " << *l->refName();
  }
}

TEST_F(Languages, PanelUntilALanguageIsChosen) {
  Game& g = f.g();
  // Hidden by hand while no language is chosen, the panel must be brought back by the next step.
  g.langcheck.hide();
  f.step();
  EXPECT_TRUE(g.langcheck.shown());
  g.langCheck = 7;  // neither shown nor hidden by the step
  f.step();
  EXPECT_TRUE(g.langcheck.shown());
  g.langCheck = 1;
  f.step();
  EXPECT_FALSE(g.langcheck.shown());
}

}  // namespace quir
