// The shop's part of what core asks: the tutorial's end moves the first weapon's tutorial on;
// the first passive-damage ability's level completes an achievement; Game's labels of the
// items' names.
#include "core/upcalls.hpp"
#include "core/world.hpp"
#include "shop/abilities.hpp"
#include "shop/weapons.hpp"

namespace quir {

void endFirstWeaponTutorial(World& w) { w.get<buy1>().proshlapokupka = 2; }

int32_t firstPassiveAbilityLevel(World& w) { return w.get<buysec1>().lvlupsecone; }

void writeShopItemNames(Game& g, bool russian) {
  for (const WeaponRow& w : kWeapons)
    if (w.nameLabel) (g.*w.nameLabel).setText(russian ? w.nameRu : w.nameEn);
}

}  // namespace quir
