#include "boosts/abilities.hpp"

#include "core/game.hpp"
#include "core/world.hpp"

namespace quir {

namespace {
// The strike series hits while its clock lies inside one of these open windows: about five
// hits per window with steps of 0.02 s.
struct Window {
  float low, high;
};
constexpr std::array<Window, 5> kSeriesWindows{
    {{4.8f, 4.9f}, {3.8f, 3.9f}, {2.8f, 2.9f}, {1.8f, 1.9f}, {4.9f, 5.01f}}};
constexpr float kThirdAbilityAttack = 24.0f;
constexpr float kSeriesClock = 5.0f;

// The series hits in a step whose clock lies in a window, against the hit points read at the
// start of that step.
void strikeSeriesHit(Game& g, float clock, int32_t enemyHp, int32_t miniBossHp) {
  for (const Window& w : kSeriesWindows) {
    if (!(clock > w.low && clock < w.high)) continue;
    const int32_t hit = g.damage % 10;
    if (g.minibossactive != 0)
      g.minibosshp = sat::sub(miniBossHp, hit);
    else
      g.score = sat::sub(enemyHp, hit);
  }
}
}  // namespace

template <int N>
void CooldownAbility<N>::setup() {
  label.setSeconds(cooldown);
}

template <int N>
void CooldownAbility<N>::step() {
  Game& g = hub.get<Game>();
  if constexpr (N == 0) this->spellmoney20.setNumber(g.money);
  const int32_t enemyHp = g.score;
  const int32_t miniBossHp = g.minibosshp;
  if (run == 1) {
    cooldown -= hub.dt();
    label.setSeconds(cooldown);
    if constexpr (kHasClock) this->timeStartattack -= hub.dt();
    if constexpr (N == 3) strikeSeriesHit(g, this->timeStartattack, enemyHp, miniBossHp);
  }
  if (cooldown <= 0.0f) {
    run = 0;
    labelObject.hide();
    cooldown = row.afterUse;
    realButton.show();
    copy.hide();
  }
  keepCopyUp();
  if constexpr (kHasClock)
    if (this->timeStartattack <= 0.0f) this->timeStartattack = 0.0f;
}

template <int N>
void CooldownAbility<N>::keepCopyUp() {
  bool keep = false;
  if constexpr (row.keepCopy == KeepCopy::WhileRunning) keep = run == 1 && cooldown > 0.1f;
  if constexpr (row.keepCopy == KeepCopy::Band) keep = cooldown >= 2.0f && cooldown < 90.0f;
  if (!keep) return;
  copy.show();
  realButton.hide();
}

template <int N>
void CooldownAbility<N>::applyEffect() {
  Game& g = hub.get<Game>();
  if constexpr (N == 0) {
    this->spell1anim1.play("spell1anim1");
    const int32_t x = sat::mul(g.superudardamage, g.damage);
    if (g.minibossactive != 0) {
      sat::subFrom(g.minibosshp, x);
    } else {
      sat::subFrom(g.score, x);
      g.scoreText.setNumber(g.score, {}, " HP");
    }
  } else if constexpr (N == 1) {
    this->zorvexspell2.play("zorvexspell2");
    sat::addTo(g.money, sat::mul(g.moneylopata, g.level));
  } else if constexpr (N == 2) {
    sat::addTo(g.money, sat::mul(2, g.level));
    this->timeStartattack = kThirdAbilityAttack;
  } else {
    this->zorvexspell2.play("zorvexspell2");
    this->timeStartattack = kSeriesClock;
    this->usewolk = 1;
  }
}

template <int N>
void CooldownAbility<N>::OnClick() {
  // The cooldown is not checked here: the real button is hidden while the ability cools down.
  applyEffect();
  run = 1;
  realButton.hide();
  copy.show();
}

template <int N>
void CooldownAbility<N>::playSound(std::string_view clip) {
  hub.scene().playSound(row.component, clip);
}

template class CooldownAbility<0>;
template class CooldownAbility<1>;
template class CooldownAbility<2>;
template class CooldownAbility<3>;

}  // namespace quir
