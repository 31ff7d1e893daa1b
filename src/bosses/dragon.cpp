#include "bosses/dragon.hpp"

#include "bosses/boss_tables.hpp"
#include "bosses/clickbosses.hpp"
#include "bosses/kolotitbossa.hpp"
#include "bosses/skorrathregen.hpp"
#include "bosses/stored_time.hpp"
#include "core/game.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

void skorrathregen::step() {
  timeStart = keepInRange(timeStart, kDragonCooldown);
  mintext.setSeconds(timeStart, {}, "sec (25min)");
  if (skr_gotow == 0) timeStart -= hub.dt();
  if (timeStart <= 0.0f) {
    skr_gotow = 1;
    schet = 0;
    timeStart = kDragonCooldown;
  }
  wsyallootushel = 0;
}

void kolotitboss3::OnClick() {
  skorrathregen& regen = hub.get<skorrathregen>();
  if (regen.skr_gotow != 1) return;
  shwatkasbossom.show();
  regen.skr_gotow = 0;
  const kolotitbossa& k = hub.get<kolotitbossa>();
  k.energyText.setNumber(k.energy);
  obuchenietrue.show();
  attackbossfaketrue.show();
  hub.get<clickboss3>().scoreboss3 = kDragonHealth;
}

// Pressed while the dragon is ready it still takes the tokens; only the label changes.
void minuskskorrath::OnClick() {
  molitwaone& m = hub.get<molitwaone>();
  if (m.eggpas < kCutCooldownTokens) return;
  sat::subFrom(m.eggpas, kCutCooldownTokens);
  hub.get<skorrathregen>().timeStart = kCutCooldownLeft;
}

// Taps keep counting after the dragon's death; the hit points stop at the counter's limit.
void skorrathbattle::OnClick() {
  sat::subFrom(hub.get<molitwaone>().skorrathhp, hub.get<Game>().damage);
  skorrathanim.play("skorrathanim");
}

void skorrathbattle::step() {
  molitwaone& m = hub.get<molitwaone>();
  skorrathhptext.setNumber(m.skorrathhp, {}, " ХП");
  if (m.skorrathhp == 0 && m.skorrathpawlin == 0) {
    // A roster stored before the world boss existed.
    m.skorrathpawlin = 1;
    m.skorrathdead = 0;
    m.skorrathhp = kWorldBossHp;
  } else if (m.skorrathhp <= kWorldBossDeadAt) {
    m.skorrathdead = 1;
  }
  if (m.skorrathdead == 1) boisskorrathom.hide();
}

}  // namespace quir
