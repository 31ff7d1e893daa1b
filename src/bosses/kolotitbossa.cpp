#include "bosses/kolotitbossa.hpp"

#include "bosses/boss_tables.hpp"
#include "bosses/bossslos.hpp"
#include "bosses/clickbosses.hpp"
#include "core/world.hpp"

namespace quir {

namespace {

// The shared start of boss 1 and boss 2: too little energy, or no known difficulty, and nothing
// happens.
template <class Button, class Boss>
void startRegularBoss(World& hub, const Button& button, int boss) {
  const auto row = bossRow(boss, hub.get<bossslos>().slos);
  kolotitbossa& k = hub.get<kolotitbossa>();
  if (!row || k.energy < row->startCost) return;
  button.shwatkasbossom.show();
  sat::subFrom(k.energy, row->startCost);
  k.energyText.setNumber(k.energy);
  button.obuchenietrue.show();
  button.attackbossfaketrue.show();
  hub.get<Boss>().scoreboss = row->fullHealth;
}

}  // namespace

void kolotitbossa::step() { energyText.setNumber(energy); }

void kolotitbossa::OnClick() { startRegularBoss<kolotitbossa, clickboss1>(hub, *this, 0); }

void kolotitbossa2::OnClick() { startRegularBoss<kolotitbossa2, clickboss2>(hub, *this, 1); }

}  // namespace quir
