// The player state: the counters every other component reads and writes. Game also owns the
// tap, the per-step progress of the battle, the heads-up display and the per-step grants.
#pragma once
#include "core/component.hpp"

namespace quir {

class Game : public Component {
 public:
  using Component::Component;

  // Counters: saved ones first, in the order of the record "SV", then the unsaved ones.
  int32_t score = 5;
  int32_t money = 0;
  int32_t damage = 1;
  int32_t level = 1;
  int32_t tek_lvl = 1;
  int32_t exp = 0;
  int32_t crystall = 0;
  int32_t killstat = 0;
  int32_t needexp = 250;
  int32_t onebuy = 0;
  int32_t premium = 0;
  int32_t premium2 = 0;
  int32_t language = 3;
  int32_t achonea = 0;
  int32_t achoneb = 0;
  int32_t achonec = 0;
  int32_t bchonea = 0;
  int32_t bchoneb = 0;
  int32_t bchonec = 0;
  int32_t cchonea = 0;
  int32_t cchoneb = 0;
  int32_t cchonec = 0;
  int32_t dchonea = 0;
  int32_t dchoneb = 0;
  int32_t dchonec = 0;
  int32_t echonea = 0;
  int32_t fchonea = 0;
  int32_t fchoneb = 0;
  int32_t fchonec = 0;
  int32_t currentfonik = 0;
  int32_t nullobj = 0;
  int32_t minibossactive = 0;
  int32_t currentminiboss = 0;
  int32_t minibosshp = 0;
  int32_t minibosscount = 0;
  int32_t bolt = 0;
  int32_t bones = 0;
  int32_t shemchug = 0;
  int32_t animscore = 1;
  int32_t craftreserve = 0;
  int32_t elixircount = 0;
  int32_t casinowincount = 0;
  int32_t sotka = 100;
  int32_t glawa = 1;
  int32_t okactive = 0;
  int32_t languagescount = 1;
  int32_t prowerkapremium = 0;
  int32_t five = 5;
  int32_t ten = 10;
  int32_t skin6active = 0;
  int32_t man = 0;
  int32_t hat1active = 0;
  int32_t hat2active = 0;
  int32_t hat3active = 0;
  int32_t hat4active = 0;
  int32_t hat5active = 0;
  int32_t hat6active = 0;
  int32_t hat1pr = 0;
  int32_t hat2pr = 0;
  int32_t hat3pr = 0;
  int32_t hat4pr = 0;
  int32_t hat5pr = 0;
  int32_t hat6pr = 0;
  int32_t superudardamage = 5;
  int32_t moneylopata = 5;
  int32_t lvlexp = 1;
  int32_t expend = 25;
  int32_t price1 = 2;
  int32_t edinica = 1;
  int32_t price222 = 50;
  int32_t price333 = 150;
  int32_t price444 = 450;
  int32_t price555 = 1350;
  int32_t price666 = 4050;
  int32_t price777 = 12150;
  int32_t price888 = 25;
  int32_t price999 = 36450;
  int32_t price10 = 100000;
  int32_t odinn = 1;
  int32_t chest_ob = 0;
  int32_t chest_elite = 0;
  int32_t timeSTartdoublegold = 0;
  int32_t goldschet123 = 0;
  int32_t doubleschetone = 0;
  int32_t craftitemone = 0;
  int32_t craftitemtwo = 0;
  int32_t skin_number = 1;
  int32_t threeh = 3;
  int32_t battlewhod = 0;
  int32_t price15 = 310000;
  int32_t price16 = 925000;
  int32_t price17 = 2700000;
  int32_t price18 = 8100000;
  int32_t price19 = 24300000;
  int32_t pod1active = 0;
  int32_t pod1pr = 0;
  int32_t pod2active = 0;
  int32_t pod2pr = 0;
  int32_t pod3active = 0;
  int32_t pod3pr = 0;
  int32_t pod4active = 0;
  int32_t pod4pr = 0;
  int32_t pod5active = 0;
  int32_t pod5pr = 0;
  int32_t pod6active = 0;
  int32_t pod6pr = 0;
  int32_t skin7active = 0;
  int32_t poluchilgiveprem = 0;
  int32_t poluchilgiveprem2 = 0;
  int32_t skin8active = 0;
  int32_t premium3 = 0;
  int32_t poluchilgiveprem3 = 0;
  int32_t poluchilgiveprem4 = 0;
  int32_t skin9active = 0;
  int32_t premium4 = 0;
  int32_t poluchilgiveprem5 = 0;
  int32_t skin10active = 0;
  int32_t premium5 = 0;
  int32_t skin11active = 0;
  int32_t poluchilgiveprem6 = 0;
  int32_t skin12active = 0;
  int32_t premium6 = 0;
  int32_t poluchilgiveprem7 = 0;
  int32_t skin13active = 0;
  int32_t premium7 = 0;
  int32_t poluchilgiveprem8 = 0;
  int32_t skin14active = 0;
  int32_t premium8 = 0;
  int32_t langCheck = 0;
  int32_t currentMonster = 0;
  int32_t afkcheker = 0;
  int32_t randomkrit = 0;
  int32_t randombolt = 0;
  int32_t randombones = 0;
  int32_t randomshemchug = 0;
  int32_t randomexp = 0;
  int32_t randomtavik = 0;
  int32_t price11 = 50;
  int32_t price12 = 75;
  int32_t price13 = 100;
  int32_t price14 = 200;
  int32_t currentlevelkrugi = 0;

  // Display references (bound in the scene). One list declares them and feeds Describe<Game>.
  // GAME_REFS_BEGIN
#define QUIR_GAME_OBJECTS(X)                                                                   \
  /* the tap */                                                                                \
  X(damaganim) X(animationudar) X(attackanim) X(critanim)                                      \
  X(skin1udaranim) X(skin2udaranim) X(skin3udaranim) X(skin4udaranim) X(skin5udaranim)         \
  X(skin6udaranim) X(skin7udaranim) X(skin8udaranim) X(skin9udaranim) X(skin10udaranim)        \
  X(skinexcanim) X(skin12udaranim) X(skin13udaranim) X(skin14udaranim)                         \
  X(animscore1) X(animscore2) X(animscore3) X(animscore4) X(animscore5)                        \
  X(animscore6) X(animscore7) X(animscore8) X(animscore9) X(animscore10)                       \
  /* the enemy cycle, kills, levels and chapters */                                            \
  X(prostohppanel) X(minibosshppanel) X(dobiwoff) X(osnowattack)                               \
  X(prowerkaafk) X(prowerkaafk2) X(bitwa)                                                      \
  X(randomtavikobj) X(randomprawaobj) X(randomenergobj)                                        \
  X(onetextminiboss) X(boltletit) X(bonesletitanim) X(levelenergyanim) X(lvlupanim)            \
  X(scoreText) X(moneyText) X(killstattext) X(expText) X(levelminiText)                        \
  X(minibossrewardText) X(minibosshpText)                                                      \
  /* the heads-up display */                                                                   \
  X(langcheck) X(maskicount) X(ilvanebolt) X(damageanim145) X(levelText) X(damageText)         \
  X(craftitemoneObject) X(craftitemoneText) X(crystallText) X(moneyText123) X(level2)          \
  X(tek_lvl_Text)                                                                              \
  X(skin1obj) X(skin2obj) X(skin3obj) X(skin4obj) X(skin5obj) X(skin6obj) X(skin7obj)          \
  X(skin8obj) X(skin9obj) X(skin10obj) X(skin11obj) X(skin12obj) X(skin13obj) X(skin14obj)     \
  X(torvashfire2) X(animstar) X(aboss1) X(aboss2)                                              \
  X(hateffone) X(hateffone1) X(hateffone2) X(hateffone3) X(hateffone4) X(hateffone5)           \
  X(hateffonear) X(hateffonear1) X(hateffonear2) X(premiumanim1)                               \
  /* the language labels */                                                                    \
  X(afk_text) X(wnali_mush) X(wnali_mask) X(placehol_promo) X(was_pers_leveltext) X(was_pers)  \
  X(dmg_txt) X(dmg_sec_txt) X(glaw_txt) X(glawa_astenhold) X(perekl_glawi) X(minib_text)       \
  X(grib_text) X(maska_text) X(we_pub_vk_txt) X(gotoquirendal_txt)                             \
  X(hi1_txt) X(hi2_txt) X(hi3_txt) X(hi4_txt) X(hi5_txt) X(hi6_txt) X(hi7_txt)                 \
  X(shop_name) X(shop_item_1) X(shop_item_2) X(shop_item_3) X(shop_item_4) X(shop_item_5)      \
  X(shop_item_6) X(shop_item_7) X(shop_item_8) X(shop_item_9) X(shop_item_10)                  \
  X(shop_item_11) X(shop_item_12)                                                              \
  /* the per-step grants */                                                                    \
  X(preduprvardun) X(preduprpimsy) X(preduprhalvra) X(preduprcorvel) X(preduprtindra)          \
  X(preduprorlith) X(preduprbressa) X(preduprtorvash) X(skillvardun)                           \
  X(hatlock1) X(hatlock2) X(hatlock3) X(hatlock4) X(hatlock5) X(hatlock6)                      \
  X(podlock1) X(podlock2) X(podlock3) X(podlock4) X(podlock5) X(podlock6)                      \
  X(action1ob) X(action2ob) X(action3ob) X(action4ob) X(action5ob) X(action6ob)                \
  X(action7ob) X(action8ob) X(action9ob) X(action10ob) X(action11ob) X(actionglawn)            \
  X(premiumskin) X(premiumskin2) X(premiumskin3) X(premiumskin4) X(premiumskin5)               \
  X(premiumskin6) X(premiumskin7) X(premiumskin8)                                              \
  X(blackgalkaprem) X(blackgalkaprem2) X(blackgalkaprem3) X(blackgalkaprem4)                   \
  X(blackgalkaprem5) X(blackgalkaprem6) X(blackgalkaprem7) X(blackgalkaprem8)                  \
  X(echoneablack) X(echoneagreen) X(echonebblack) X(echonebgreen) X(echonecblack)              \
  X(echonecgreen) X(crysfifi) X(achievanim)                                                   \
  /* the price labels of the weapon shop, written by its items */                             \
  X(price1Text) X(price2Text22) X(price3Text33) X(price4Text44) X(price5Text55)                \
  X(price6Text66) X(price7Text77) X(price8Text88) X(price9Text99) X(price10Text10)             \
  X(price11Text11) X(price12Text12) X(price13Text13) X(price14Text14) X(price15Text15)         \
  X(price16Text16) X(price17Text17) X(price18Text18) X(price19Text19)
#define QUIR_GAME_ARRAYS(X) X(units) X(miniboss) X(minibossanimation) X(levelkrugi)
#define QUIR_DECLARE_OBJ(m) Obj m;
#define QUIR_DECLARE_ARRAY(m) ObjArray m;
  QUIR_GAME_OBJECTS(QUIR_DECLARE_OBJ)
  QUIR_GAME_ARRAYS(QUIR_DECLARE_ARRAY)
#undef QUIR_DECLARE_OBJ
#undef QUIR_DECLARE_ARRAY
  // GAME_REFS_END

  void afterLoad();
  void step();
  void OnClick();  // the tap
  void RusLan();
  void EngLan();
  void PlayAudio(std::string_view clip);

 private:
  // The phases of the per-step update, in the order step() runs them.
  void showLanguage();             // 1
  void playTorvashFire();          // 2
  void repairPrices();             // 3
  void refreshMasks();             // 4
  void grantPremiumHeroes();       // 5
  void refreshMushrooms();         // 6
  void countArenaEntry();          // 7
  void refreshMoney();             // 8
  void grantHatsAndPods();         // 9
  void hideOffers();               // 10
  void grantPremiumSkins();        // 11
  void awardAbilityAchievement();  // 12
  void refreshTapDamage();         // 13
  void changeChapter();            // 14
  void refreshLevelLabels();       // 15
  void rewardMiniBoss();           // 16
  void rollDrops();                // 17
  void grantBossEnergy();          // 18
  void followShownEnemy();         // 19
  void refreshEnemyLabels();       // 20
  void payKill();                  // 21, with the next enemy's hit points and the level-up
  void startMiniBoss();            // 22
  void refreshCharacterLabels();   // 23
  void levelUpCharacter();         // 24
  void refreshSkinObjects();       // 25
  void clampCounters();            // 26

  // Parts of the kill
  void checkIdle();
  void countStoryKills();
  void rollChanceFinds();
  void moveToNextEnemy();
  void rollExtraExperience();
  void setNextEnemyHitPoints();
  void raiseLevel();

  void keepIndicesInRange();
  void showMiniBossFight();
  void playSkinHit() const;
  void playEnemyHitPoints() const;
  void potionStock();

  // The language whose texts the labels hold now: only Game writes them, so writing the same
  // texts again every step would change nothing (and costs a third of a step).
  int32_t labelsLanguage_ = 0;
};

template <>
struct Describe<Game> : DescribeBase<Game> {
  static constexpr std::string_view name = "Game";
  static constexpr auto record = makeRecord<Self>(
      "SV", "Save",
      QF(score),
      QF(money),
      QF(damage),
      QF(level),
      QF(tek_lvl),
      QF(exp),
      QF(crystall),
      QF(killstat),
      QF(needexp),
      QF(onebuy),
      QF(premium),
      QF(premium2),
      QF(language),
      QF(achonea),
      QF(achoneb),
      QF(achonec),
      QF(bchonea),
      QF(bchoneb),
      QF(bchonec),
      QF(cchonea),
      QF(cchoneb),
      QF(cchonec),
      QF(dchonea),
      QF(dchoneb),
      QF(dchonec),
      QF(echonea),
      QF(fchonea),
      QF(fchoneb),
      QF(fchonec),
      QF(currentfonik),
      QF(nullobj),
      QF(minibossactive),
      QF(currentminiboss),
      QF(minibosshp),
      QF(minibosscount),
      QF(bolt),
      QF(bones),
      QF(shemchug),
      QF(animscore),
      QF(craftreserve),
      QF(elixircount),
      QF(casinowincount),
      QF(sotka),
      QF(glawa),
      QF(okactive),
      QF(languagescount),
      QF(prowerkapremium),
      QF(five),
      QF(ten),
      QF(skin6active),
      QF(man),
      QF(hat1active),
      QF(hat2active),
      QF(hat3active),
      QF(hat4active),
      QF(hat5active),
      QF(hat6active),
      QF(hat1pr),
      QF(hat2pr),
      QF(hat3pr),
      QF(hat4pr),
      QF(hat5pr),
      QF(hat6pr),
      QF(superudardamage),
      QF(moneylopata),
      QF(lvlexp),
      QF(expend),
      QF(price1),
      QF(edinica),
      QF(price222),
      QF(price333),
      QF(price444),
      QF(price555),
      QF(price666),
      QF(price777),
      QF(price888),
      QF(price999),
      QF(price10),
      QF(odinn),
      QF(chest_ob),
      QF(chest_elite),
      QF(timeSTartdoublegold),
      QF(goldschet123),
      QF(doubleschetone),
      QF(craftitemone),
      QF(craftitemtwo),
      QF(skin_number),
      QF(threeh),
      QF(battlewhod),
      QF(price15),
      QF(price16),
      QF(price17),
      QF(price18),
      QF(price19),
      QF(pod1active),
      QF(pod1pr),
      QF(pod2active),
      QF(pod2pr),
      QF(pod3active),
      QF(pod3pr),
      QF(pod4active),
      QF(pod4pr),
      QF(pod5active),
      QF(pod5pr),
      QF(pod6active),
      QF(pod6pr),
      QF(skin7active),
      QF(poluchilgiveprem),
      QF(poluchilgiveprem2),
      QF(skin8active),
      QF(premium3),
      QF(poluchilgiveprem3),
      QF(poluchilgiveprem4),
      QF(skin9active),
      QF(premium4),
      QF(poluchilgiveprem5),
      QF(skin10active),
      QF(premium5),
      QF(skin11active),
      QF(poluchilgiveprem6),
      QF(skin12active),
      QF(premium6),
      QF(poluchilgiveprem7),
      QF(skin13active),
      QF(premium7),
      QF(poluchilgiveprem8),
      QF(skin14active),
      QF(premium8),
      QF(langCheck));
  static constexpr std::array fields{QF(currentMonster), QF(afkcheker), QF(randomkrit), QF(randombolt), QF(randombones), QF(randomshemchug), QF(randomexp), QF(randomtavik), QF(price11), QF(price12), QF(price13), QF(price14), QF(currentlevelkrugi)};
#define QUIR_REF_ENTRY(m) QR(m),
  static constexpr std::array refs{QUIR_GAME_OBJECTS(QUIR_REF_ENTRY) QUIR_GAME_ARRAYS(QUIR_REF_ENTRY)};
#undef QUIR_REF_ENTRY
  static constexpr std::array handlers{QH(OnClick), QH(RusLan), QH(EngLan), QH(PlayAudio)};
};

}  // namespace quir
