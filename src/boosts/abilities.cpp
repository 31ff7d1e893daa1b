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

void CooldownAbility::setup() { label.setSeconds(cooldown); }

bool CooldownAbility::coolDown() {
  const bool running = run == 1;
  if (running) {
    cooldown -= hub.dt();
    label.setSeconds(cooldown);
  }
  if (cooldown <= 0.0f) {
    run = 0;
    labelObject.hide();
    cooldown = row().afterUse;
    realButton.show();
    copy.hide();
  }
  keepCopyUp();
  return running;
}

void CooldownAbility::keepCopyUp() {
  bool keep = false;
  switch (row().keepCopy) {
    case KeepCopy::Never: break;
    case KeepCopy::WhileRunning: keep = run == 1 && cooldown > 0.1f; break;
    case KeepCopy::Band: keep = cooldown >= 2.0f && cooldown < 90.0f; break;
  }
  if (!keep) return;
  copy.show();
  realButton.hide();
}

void CooldownAbility::startCooldown() {
  run = 1;
  realButton.hide();
  copy.show();
}

void SuperStrike::step() {
  spellmoney20.setNumber(hub.get<Game>().money);
  coolDown();
}

void SuperStrike::OnClick() {
  Game& g = hub.get<Game>();
  spell1anim1.play("spell1anim1");
  const int32_t x = sat::mul(g.superudardamage, g.damage);
  if (g.minibossactive != 0) {
    sat::subFrom(g.minibosshp, x);
  } else {
    sat::subFrom(g.score, x);
    g.scoreText.setNumber(g.score, {}, " HP");
  }
  startCooldown();
}

void SuperStrike::PlayAudio(std::string_view clip) {
  hub.scene().playSound(row().component, clip);
}

void MoneySpell::OnClick() {
  Game& g = hub.get<Game>();
  zorvexspell2.play("zorvexspell2");
  sat::addTo(g.money, sat::mul(g.moneylopata, g.level));
  startCooldown();
}

void ThirdAbility::step() {
  if (coolDown()) timeStartattack -= hub.dt();
  if (timeStartattack <= 0.0f) timeStartattack = 0.0f;
}

void ThirdAbility::OnClick() {
  Game& g = hub.get<Game>();
  sat::addTo(g.money, sat::mul(2, g.level));
  timeStartattack = kThirdAbilityAttack;
  startCooldown();
}

// The series hits against the hit points read at the start of the step.
void StrikeSeries::step() {
  Game& g = hub.get<Game>();
  const int32_t enemyHp = g.score;
  const int32_t miniBossHp = g.minibosshp;
  if (coolDown()) {
    timeStartattack -= hub.dt();
    strikeSeriesHit(g, timeStartattack, enemyHp, miniBossHp);
  }
  if (timeStartattack <= 0.0f) timeStartattack = 0.0f;
}

void StrikeSeries::OnClick() {
  zorvexspell2.play("zorvexspell2");
  timeStartattack = kSeriesClock;
  usewolk = 1;
  startCooldown();
}

}  // namespace quir
