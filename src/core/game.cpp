// Game: the order of the per-step update, the tap, the language buttons and the load repair.
#include "core/game.hpp"

#include "core/battle_tables.hpp"
#include "core/language.hpp"
#include "core/upcalls.hpp"
#include "core/world.hpp"

namespace quir {

Player& player(World& w) { return w.get<Game>(); }

void Game::afterLoad() {
  keepIndicesInRange();
  // The scene starts on the normal enemy; a fight stored in progress comes back on screen.
  if (minibossactive == 1) showMiniBossFight();
}

void Game::step() {
  keepIndicesInRange();
  showLanguage();
  playTorvashFire();
  repairWeaponPrices(hub);
  refreshMasks();
  grantPremiumHeroes(*this, hub);
  refreshMushrooms();
  countArenaEntry();
  refreshMoney();
  grantHatsAndPods(*this, hub);
  hideOffers();
  grantPremiumSkins(*this, hub);
  awardAbilityAchievement();
  refreshTapDamage();
  changeChapter();
  refreshLevelLabels();
  rewardMiniBoss();
  rollDrops();
  grantBossEnergy();
  followShownEnemy();
  refreshEnemyLabels();
  payKill();
  startMiniBoss();
  refreshCharacterLabels();
  levelUpCharacter();
  refreshSkinObjects();
  clampCounters();
}

// Indices that another component, the runner or an old record put outside the scene's arrays are
// wrapped the way the cycle wraps, before anything is shown or hidden through them.
void Game::keepIndicesInRange() {
  currentMonster = wrapIndex(currentMonster, units.size());
  currentminiboss = wrapIndex(currentminiboss, miniboss.size());
  currentlevelkrugi = wrapIndex(currentlevelkrugi, levelkrugi.size());
}

void Game::showMiniBossFight() {
  entry(units, currentMonster).hide();
  prostohppanel.hide();
  minibosshppanel.show();
  entry(miniboss, currentminiboss).show();
}

void Game::OnClick() {
  if (hub.touches() != 1) return;  // a two-finger touch is no tap
  damaganim.play("damaganim");
  if (minibossactive == 1) {
    // The potion and the critical hit are for normal enemies only.
    playSkinHit();
    sat::subFrom(minibosshp, damage);
    animationudar.play("animationudar");
    attackanim.play("animattack1");
    currentminiboss = wrapIndex(currentminiboss, miniboss.size());
    entry(minibossanimation, currentminiboss).play("mininbossanimation");
    return;
  }
  if (doubleschetone != 0) {
    sat::subFrom(score, int64_t{damage} * 2);
  } else {
    if (premiumHeroOwned(hub, 2) == 1) {
      randomkrit = hub.random().range(1, 99);
      if (randomkrit >= 1 && randomkrit <= 3) {
        sat::subFrom(score, damage);
        critanim.play("critanim");
      }
    }
    sat::subFrom(score, damage);
  }
  playSkinHit();
  animationudar.play("animationudar");
  attackanim.play("animattack1");
  playEnemyHitPoints();
}

namespace {

struct SkinHit {
  Obj Game::*anim;
  std::string_view name;
};
// Indexed by skin_number - 1; skin 11's strike has an animation of its own name.
constexpr std::array<SkinHit, 14> kSkinHits{{
    {&Game::skin1udaranim, "skin1udaranim"},   {&Game::skin2udaranim, "skin2udaranim"},
    {&Game::skin3udaranim, "skin3udaranim"},   {&Game::skin4udaranim, "skin4udammm"},
    {&Game::skin5udaranim, "skin5udaranim"},   {&Game::skin6udaranim, "skin6udaranim"},
    {&Game::skin7udaranim, "skin7udaranim"},   {&Game::skin8udaranim, "skin8udaranim"},
    {&Game::skin9udaranim, "skin9udaranim"},   {&Game::skin10udaranim, "skin10udaranim"},
    {&Game::skinexcanim, "skinexcanim"},       {&Game::skin12udaranim, "skin12udaranim"},
    {&Game::skin13udaranim, "skin13udaranim"}, {&Game::skin14udaranim, "skin14udaranim"},
}};

// Indexed by animscore, the shown enemy of the cycle.
constexpr std::array<SkinHit, 10> kEnemyHitPoints{{
    {&Game::animscore1, "animscore1animations"}, {&Game::animscore2, "animscore2"},
    {&Game::animscore3, "animscore4"},           {&Game::animscore4, "animscore5"},
    {&Game::animscore5, "animscore6"},           {&Game::animscore6, "animscore7"},
    {&Game::animscore7, "animscore8"},           {&Game::animscore8, "animscore9"},
    {&Game::animscore9, "animscore2"},           {&Game::animscore10, "animscore1animations"},
}};

}  // namespace

void Game::playSkinHit() const {
  if (skin_number < 1 || skin_number > static_cast<int32_t>(kSkinHits.size())) return;
  const SkinHit& s = kSkinHits[static_cast<size_t>(skin_number - 1)];
  (this->*s.anim).play(s.name);
}

void Game::playEnemyHitPoints() const {
  if (animscore < 0 || animscore >= static_cast<int32_t>(kEnemyHitPoints.size())) return;
  const SkinHit& s = kEnemyHitPoints[static_cast<size_t>(animscore)];
  (this->*s.anim).play(s.name);
}

void Game::RusLan() {
  langCheck = 1;
  language = kLanguageRussian;
}

void Game::EngLan() {
  langCheck = 1;
  language = kLanguageEnglish;
}

void Game::PlayAudio(std::string_view clip) { hub.scene().playSound("Game", clip); }

}  // namespace quir
