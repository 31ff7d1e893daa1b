// Game: the display phases of the per-step update — the language labels, the counters written
// into their labels, the level labels, the potion stock, the skin objects and the decorative
// animations asked to play every step.
#include "core/game.hpp"
#include "core/language.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

namespace {

struct LanguageText {
  Obj Game::*label;
  std::string_view ru, en;
};
constexpr std::array<LanguageText, 24> kLanguageTexts{{
    {&Game::afk_text, "*ПРОВЕРКА НА БЕЗДЕЙСТВИЕ* НАЖМИТЕ ПОЖАЛУЙСТА НА ГАЛОЧКУ",
     "*CHECK FOR AFK* PLEASE CLICK THE CHECK"},
    {&Game::wnali_mush, "В НАЛИЧИИ:",
     "IN STOCK:"},
    {&Game::wnali_mask, "В НАЛИЧИИ:",
     "IN STOCK:"},
    {&Game::placehol_promo, "Введите промокод...",
     "Enter promo code ..."},
    {&Game::was_pers_leveltext, "УРОВЕНЬ:",
     "LEVEL:"},
    {&Game::was_pers, "ВАШ ПЕРСОНАЖ",
     "YOUR CHARACTER"},
    {&Game::dmg_txt, "УРОН:",
     "DMG:"},
    {&Game::dmg_sec_txt, "УРОН В СЕК:",
     "DMG IN SEC:"},
    {&Game::glaw_txt, "ГЛАВЫ",
     "CHAPTERS"},
    {&Game::glawa_astenhold, "ГЛАВА: 1 АСТЕНХОЛЬД",
     "CHAPTER 1: ASTENHOLD"},
    {&Game::perekl_glawi, "ПЕРЕКЛЮЧИТЬ ГЛАВЫ: ",
     "SWITCHED CHAPTERS:"},
    {&Game::minib_text, "МИНИ-БОСС",
     "MINI BOSS"},
    {&Game::grib_text, "ГРИБ +1",
     "MUSHROOM +1"},
    {&Game::maska_text, "МАСКА +1",
     "MASK +1"},
    {&Game::we_pub_vk_txt, "НАША ГРУППА В ВК",
     "OUR PAGE IN VK"},
    {&Game::gotoquirendal_txt, "ОТПРАВИТЬСЯ В КВИРЕНДАЛ!",
     "GO TO QUIRENDAL!"},
    {&Game::hi1_txt, "ПРИВЕТ, ДОБРО ПОЖАЛОВАТЬ В КВИРЕНДАЛ! МЕНЯ ЗОВУТ ТАВИК И Я СОБИРАЮСЬ ОБУЧИТЬ ТЕБЯ ОСНОВАМ",
     "HELLO, WELCOME TO QUIRENDAL! MY NAME IS TAVIK AND I'M GOING TO TEACH YOU BASIC"},
    {&Game::hi2_txt, "ТВОЙ НАЧАЛЬНЫЙ ПЕРСОНАЖ - НЕРИТ, ОНА СТОИТ ПРЯМО ЗА МНОЙ",
     "YOUR BEGINNING CHARACTER IS NERITH, SHE STANDING RIGHT BEYOND ME"},
    {&Game::hi3_txt, "СЕЙЧАС Я СОЗДАМ ТВОЕГО ПЕРВОГО ВРАГА. КЛИКАЙ ПО ЭКРАНУ, ЧТОБЫ УБИТЬ ЕГО",
     "NOW I WILL CREATE YOUR FIRST ENEMY. CLICK ON THE SCREEN TO KILL HIM"},
    {&Game::hi4_txt, "ОТЛИЧНО! ТЫ УБИЛ ВРАГА И ПОЛУЧИЛ ЗА НЕГО ДВЕ ВЕЛЛЫ",
     "EXCELLENT! YOU KILLED THE ENEMY AND GOT \u200B\u200BTWO VELLA FOR HIM"},
    {&Game::hi5_txt, "А ТЕПЕРЬ ПОРА ОТПРАВИТЬСЯ В МАГАЗИН!",
     "NOW IT'S TIME TO GO TO THE SHOP!"},
    {&Game::hi6_txt, "ПРИОБРЕТИ МЕЧ ВЕНТРЕЛА ЗА ДВЕ ВЕЛЛЫ, ЧТОБЫ УВЕЛИЧИТЬ СВОЙ УРОН",
     "BUY THE VENTREL SWORD FOR TWO VELLA TO INCREASE YOUR DAMAGE"},
    {&Game::hi7_txt, "ОТЛИЧНО! ТЫ ПРОШЕЛ ОБУЧЕНИЕ! НО МЫ НЕ ПРОЩАЕМСЯ, УДАЧИ!",
     "EXCELLENT! YOU HAVE PASSED TRAINING! BUT WE ARE NOT FORGIVING, GOOD LUCK!"},
    {&Game::shop_name, "МАГАЗИН",
     "SHOP"},
}};

}  // namespace

// The first-run language panel, then the language labels (any other language value
// leaves them in their last texts).
void Game::showLanguage() {
  if (langCheck == 0) langcheck.show();
  if (langCheck == 1) langcheck.hide();
  if (language != kLanguageRussian && language != kLanguageEnglish) return;
  if (language == labelsLanguage_) return;
  labelsLanguage_ = language;
  const bool ru = language == kLanguageRussian;
  for (const LanguageText& t : kLanguageTexts) (this->*t.label).setText(ru ? t.ru : t.en);
  writeWeaponNames(hub, ru);
}

void Game::playTorvashFire() { torvashfire2.play("torvashfire2"); }

void Game::refreshMasks() {
  maskicount.setNumber(bones);
  animstar.play("animstar");
}

void Game::refreshMushrooms() {
  aboss1.play("aboss1");
  aboss2.play("aboss2");
  ilvanebolt.setNumber(bolt);
}

void Game::refreshMoney() {
  for (Obj Game::*a : {&Game::hateffone, &Game::hateffone1, &Game::hateffone2, &Game::hateffone3,
                       &Game::hateffone4, &Game::hateffone5, &Game::hateffonear,
                       &Game::hateffonear1, &Game::hateffonear2})
    (this->*a).play("hateffone");
  moneyText.setMoney(money);
}

// The popup shows the damage a tap will take.
void Game::refreshTapDamage() {
  premiumanim1.play("premiumanim1");
  damageanim145.setNumber(doubleschetone != 0 ? sat::mul(damage, 2) : damage);
}

// Level labels (numbered within the chapter once a chapter has changed), damage, the
// potion stock and the mini-boss's hit points.
void Game::refreshLevelLabels() {
  if (level < sotka && okactive == 1) {
    levelText.setNumber(int64_t{level} % 100 + 1);
    levelminiText.setNumber(int64_t{level} % 100);
  }
  if (level <= 99) levelText.setNumber(level);
  damageText.setNumber(damage);
  potionStock();
  minibosshpText.setNumber(minibosshp, {}, " HP");
}

// While a potion is active its object and count stay as they are, unless the stock ran out.
void Game::potionStock() {
  if (craftitemone < 1) {
    craftitemoneObject.hide();
    return;
  }
  if (doubleschetone != 0) return;
  craftitemoneObject.show();
  craftitemoneText.setNumber(craftitemone, "x");
}

// The enemy's hit points, and the kill count and money beside a not-too-large enemy.
void Game::refreshEnemyLabels() {
  crystallText.setNumber(crystall);
  if (score >= 1) scoreText.setHp(score);
  if (score >= 1 && score <= 99999) {
    killstattext.setNumber(killstat);
    moneyText123.setMoney(money);
  }
  if (level >= 2) level2.show();
}

void Game::refreshCharacterLabels() {
  tek_lvl_Text.setNumber(tek_lvl);
  expText.setPair(exp, " / ", needexp);
}

// The hero on screen wears the selected skin.
void Game::refreshSkinObjects() {
  static constexpr std::array<Obj Game::*, 14> kSkinObjects{
      &Game::skin1obj,  &Game::skin2obj,  &Game::skin3obj,  &Game::skin4obj,  &Game::skin5obj,
      &Game::skin6obj,  &Game::skin7obj,  &Game::skin8obj,  &Game::skin9obj,  &Game::skin10obj,
      &Game::skin11obj, &Game::skin12obj, &Game::skin13obj, &Game::skin14obj};
  for (size_t i = 0; i < kSkinObjects.size(); ++i)
    (this->*kSkinObjects[i]).setActive(skin_number == static_cast<int32_t>(i) + 1);
}

}  // namespace quir
