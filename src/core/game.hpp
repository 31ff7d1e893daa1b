// The battle: the tap, the per-step progress of the battle and the heads-up display, over the
// player's counters (core/player.hpp), which Game holds and its record "SV" stores.
#pragma once
#include "core/component.hpp"
#include "core/player.hpp"
#include "core/upcalls.hpp"

namespace quir {

// Turns taps and per-step updates into battle progress, with all progress held in the Player
// counters. A tap only subtracts damage, from score for the normal enemy or from minibosshp while
// minibossactive is 1; the next step() finds the value at zero or below and pays for it. Within a
// step the phases hand results on through the counters, so their order is part of the rules: drops
// are rolled before the kill replaces the enemy, and a mini-boss takes its hit points from the
// enemy just set up. Describe lists the same members for the record and the scene bindings.
class Game : public Component, public Player {
 public:
  using Component::Component;

  // Display references (bound in the scene). One list declares them and feeds Describe<Game>.
#define QUIR_GAME_OBJECTS(X, K, W)                                                             \
  /* the tap */                                                                                \
  X(damaganim) X(animationudar) X(attackanim) X(critanim) X(skin1udaranim) X(skin2udaranim)    \
  X(skin3udaranim) X(skin4udaranim) X(skin5udaranim) X(skin6udaranim) X(skin7udaranim)         \
  X(skin8udaranim) X(skin9udaranim) X(skin10udaranim) X(skinexcanim) X(skin12udaranim)         \
  X(skin13udaranim) X(skin14udaranim) X(animscore1) X(animscore2) X(animscore3)                \
  X(animscore4) X(animscore5) X(animscore6) X(animscore7) X(animscore8) X(animscore9)          \
  X(animscore10)                                                                               \
  /* the enemy cycle, kills, levels and chapters */                                            \
  X(prostohppanel) X(minibosshppanel) X(dobiwoff) X(osnowattack) X(prowerkaafk)                \
  X(prowerkaafk2) X(bitwa) X(randomtavikobj) X(randomprawaobj) X(randomenergobj)               \
  X(onetextminiboss) X(boltletit) X(bonesletitanim) X(levelenergyanim) X(lvlupanim)            \
  X(scoreText) X(moneyText) X(killstattext) X(expText) X(levelminiText)                        \
  X(minibossrewardText) X(minibosshpText)                                                      \
  /* the heads-up display */                                                                   \
  X(langcheck) X(maskicount) X(ilvanebolt) X(damageanim145) X(levelText) X(damageText)         \
  X(craftitemoneObject) X(craftitemoneText) X(crystallText) X(moneyText123) X(level2)          \
  X(tek_lvl_Text) X(skin1obj) X(skin2obj) X(skin3obj) X(skin4obj) X(skin5obj) X(skin6obj)      \
  X(skin7obj) X(skin8obj) X(skin9obj) X(skin10obj) X(skin11obj) X(skin12obj) X(skin13obj)      \
  X(skin14obj) X(torvashfire2) X(animstar) X(aboss1) X(aboss2) X(hateffone) X(hateffone1)      \
  X(hateffone2) X(hateffone3) X(hateffone4) X(hateffone5) X(hateffonear) X(hateffonear1)       \
  X(hateffonear2) X(premiumanim1)                                                              \
  /* the language labels */                                                                    \
  X(afk_text) X(wnali_mush) X(wnali_mask) X(placehol_promo) X(was_pers_leveltext)              \
  X(was_pers) X(dmg_txt) X(dmg_sec_txt) X(glaw_txt) X(glawa_astenhold) X(perekl_glawi)         \
  X(minib_text) X(grib_text) X(maska_text) X(we_pub_vk_txt) X(gotoquirendal_txt) X(hi1_txt)    \
  X(hi2_txt) X(hi3_txt) X(hi4_txt) X(hi5_txt) X(hi6_txt) X(hi7_txt) X(shop_name)               \
  W(weaponNameLabel, 1) W(weaponNameLabel, 2) W(weaponNameLabel, 3) W(weaponNameLabel, 4)      \
  W(weaponNameLabel, 5) W(weaponNameLabel, 6) W(weaponNameLabel, 7) W(weaponNameLabel, 8)      \
  W(weaponNameLabel, 9) W(weaponNameLabel, 10) W(weaponNameLabel, 11) W(weaponNameLabel, 12)   \
  /* the per-step grants */                                                                    \
  K(preduprvardun, premiumHeroWarning, 1) K(preduprpimsy, premiumHeroWarning, 2)               \
  K(preduprhalvra, premiumHeroWarning, 3) K(preduprcorvel, premiumHeroWarning, 4)              \
  K(preduprtindra, premiumHeroWarning, 5) K(preduprorlith, premiumHeroWarning, 6)              \
  K(preduprbressa, premiumHeroWarning, 7) K(preduprtorvash, premiumHeroWarning, 8)             \
  X(skillvardun) K(hatlock1, hatLock, 1) K(hatlock2, hatLock, 2) K(hatlock3, hatLock, 3)       \
  K(hatlock4, hatLock, 4) K(hatlock5, hatLock, 5) K(hatlock6, hatLock, 6)                      \
  K(podlock1, podLock, 1) K(podlock2, podLock, 2) K(podlock3, podLock, 3)                      \
  K(podlock4, podLock, 4) K(podlock5, podLock, 5) K(podlock6, podLock, 6) X(action1ob)         \
  X(action2ob) X(action3ob) X(action4ob) X(action5ob) X(action6ob) X(action7ob) X(action8ob)   \
  X(action9ob) X(action10ob) X(action11ob) X(actionglawn)                                      \
  K(premiumskin, premiumSkinOffer, 1) K(premiumskin2, premiumSkinOffer, 2)                     \
  K(premiumskin3, premiumSkinOffer, 3) K(premiumskin4, premiumSkinOffer, 4)                    \
  K(premiumskin5, premiumSkinOffer, 5) K(premiumskin6, premiumSkinOffer, 6)                    \
  K(premiumskin7, premiumSkinOffer, 7) K(premiumskin8, premiumSkinOffer, 8)                    \
  K(blackgalkaprem, premiumSkinMark, 1) K(blackgalkaprem2, premiumSkinMark, 2)                 \
  K(blackgalkaprem3, premiumSkinMark, 3) K(blackgalkaprem4, premiumSkinMark, 4)                \
  K(blackgalkaprem5, premiumSkinMark, 5) K(blackgalkaprem6, premiumSkinMark, 6)                \
  K(blackgalkaprem7, premiumSkinMark, 7) K(blackgalkaprem8, premiumSkinMark, 8)                \
  X(echoneablack) X(echoneagreen) X(echonebblack) X(echonebgreen) X(echonecblack)              \
  X(echonecgreen) X(crysfifi) X(achievanim)                                                    \
  /* the price labels of the weapon shop, kept and named by its items */                                 \
  W(weaponPriceLabel, 1) W(weaponPriceLabel, 2) W(weaponPriceLabel, 3)                         \
  W(weaponPriceLabel, 4) W(weaponPriceLabel, 5) W(weaponPriceLabel, 6)                         \
  W(weaponPriceLabel, 7) W(weaponPriceLabel, 8) W(weaponPriceLabel, 9)                         \
  W(weaponPriceLabel, 10) W(weaponPriceLabel, 11) W(weaponPriceLabel, 12)                      \
  W(weaponPriceLabel, 13) W(weaponPriceLabel, 14) W(weaponPriceLabel, 15)                      \
  W(weaponPriceLabel, 16) W(weaponPriceLabel, 17) W(weaponPriceLabel, 18)                      \
  W(weaponPriceLabel, 19)
// miniboss and minibossanimation share the index currentminiboss, which is wrapped by the size of
// miniboss alone, so both arrays must keep the same order and length.
#define QUIR_GAME_ARRAYS(X) X(units) X(miniboss) X(minibossanimation) X(levelkrugi)
  QUIR_GAME_OBJECTS(QUIR_OBJ, QUIR_KEPT_ELSEWHERE, QUIR_NAMED_ELSEWHERE)
  QUIR_GAME_ARRAYS(QUIR_OBJ_ARRAY)

  void afterLoad();
  void step();
  void OnClick();  // the tap
  // Only sets the values; the next step's showLanguage() hides the panel and rewrites the labels.
  void RusLan();
  void EngLan();
  void PlayAudio(std::string_view clip);

 private:
  // The parts of the per-step update (step() is their order).
  void showLanguage();
  void playTorvashFire();
  void refreshMasks();
  void refreshMushrooms();
  // threeh holds the next paying level: at level 6 with threeh 6 it becomes 9. The exact match
  // works because raiseLevel() adds at most one level a step, so no level is skipped there.
  void countArenaEntry();
  void refreshMoney();
  void hideOffers();
  // The marks are set before the echonea test, so they are renewed each step at level 30, while
  // the 3 crystall are paid only when echonea is still 0.
  void awardAbilityAchievement();
  void refreshTapDamage();
  void changeChapter();
  // Must follow changeChapter(), which moves sotka past the level. At level 237 with sotka 300 and
  // okactive 1 the labels read 38 and 37; up to level 99 levelText shows the plain level instead.
  void refreshLevelLabels();
  // Sets minibosscount to 1 whenever minibosshp is spent, but pays only in an active fight: level
  // 15 gives 150 money. Clearing minibossactive keeps the next step from paying again.
  void rewardMiniBoss();
  void rollDrops();
  // nullobj is the last level that paid: with 40 stored, level 60 pays and becomes the new mark.
  // The sum is 64-bit so it cannot overflow.
  void grantBossEnergy();
  // animscore indexes a table of ten animations; an enemy at position 10 or above plays none.
  void followShownEnemy();
  void refreshEnemyLabels();
  void payKill();  // with the next enemy's hit points and the level-up
  // Runs after payKill() to see a level in the step that reaches it, and to multiply the refilled
  // score. With odinn 3 it starts at level 15, then odinn 4 sets the next at 20; that increment
  // also prevents a restart while the level stays the same.
  void startMiniBoss();
  void refreshCharacterLabels();
  // With exp 500 and needexp 150, one step leaves 350 and 300, the next 50 and 450.
  void levelUpCharacter();
  void refreshSkinObjects();
  // Negative damage would give an enemy hit points back at a tap.
  void clampCounters();

  // Parts of the kill
  void checkIdle();
  void countStoryKills();
  void rollChanceFinds();
  // Pays by the level before raiseLevel(): a kill at level 7 gives 7 money, or 14 while
  // goldschet123 is set.
  void moveToNextEnemy();
  // A lucky roll adds one exp on top of the kill's own, before payKill() writes expText, so the
  // label shows both.
  void rollExtraExperience();
  void setNextEnemyHitPoints();
  // The tenth kill resets killstat and adds a level. levelminiText is written here only below
  // sotka; at sotka itself the next step's changeChapter() takes over.
  void raiseLevel();

  // Runs first in afterLoad() and step(), since later phases index the arrays directly with these
  // values.
  void keepIndicesInRange();
  // Restores only the view of a stored fight; unlike startMiniBoss() it leaves minibosshp, odinn
  // and the chosen mini-boss unchanged.
  void showMiniBossFight();
  // Skin 11 reads row 10, skinexcanim; a skin_number outside 1 to 14 plays nothing.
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
  static constexpr std::array saved{
      QUIR_GAME_SAVED(QUIR_COUNTER_FIELD, QUIR_KEPT_FIELD, QUIR_NAMED_FIELD)};
  static constexpr RecordSpec<Self, saved.size()> record{"SV", "Save", saved};
  // These stay out of the "SV" record, so a counter that must survive a restart belongs in the
  // saved list.
  static constexpr std::array fields{
      QUIR_GAME_UNSAVED(QUIR_COUNTER_FIELD, QUIR_KEPT_FIELD, QUIR_NAMED_FIELD)};
  static constexpr std::array refs{QUIR_GAME_OBJECTS(QUIR_REF_ENTRY, QUIR_KEPT_REF, QUIR_NAMED_REF)
                                       QUIR_GAME_ARRAYS(QUIR_REF_ENTRY)};
  static constexpr std::array handlers{QH(OnClick), QH(RusLan), QH(EngLan), QH(PlayAudio)};
};

}  // namespace quir
