/*
 * Merges pets and chooses which one is equipped. A merge spends money and changes the counters and
 * totals in eggb1, while equipping only sets flags in petU1. The equip buttons all go through
 * petU1::equip, which keeps at most one flag set, and petU1::step then turns the flags into
 * visible marks.
 */
#include "loot/pets.hpp"

#include "core/game.hpp"
#include "core/world.hpp"
#include "loot/eggs.hpp"

namespace quir {

namespace {

constexpr int32_t kMergePrice = 25000;

// The equip flag, its mark and its animation, pet by pet.
struct EquipRow {
  int32_t petU1::*flag;
  Obj petU1::*mark;
  Obj petU1::*anim;
};
constexpr EquipRow kEquip[8] = {{&petU1::petact1, &petU1::petact1ok, &petU1::petanimone},
                                {&petU1::petact2, &petU1::petact2ok, &petU1::petanimone2},
                                {&petU1::petact3, &petU1::petact3ok, &petU1::petanimone3},
                                {&petU1::petact4, &petU1::petact4ok, &petU1::petanimone4},
                                {&petU1::petact5, &petU1::petact5ok, &petU1::petanimone5},
                                {&petU1::petact6, &petU1::petact6ok, &petU1::petanimone6},
                                {&petU1::petact7, &petU1::petact7ok, &petU1::petanimone7},
                                {&petU1::petact8, &petU1::petact8ok, &petU1::petanimone8}};

}  // namespace

// A merge costs 25000 whatever comes of it: 1 in 99 nothing, 39 in 99 a rare pet for two
// common ones, 59 in 99 one common pet lost. Both outcomes that take pets take the stats of two.
void PetMergeBase::OnClick() {
  randomsoed = 0;
  eggb1& e = hub.get<eggb1>();
  Game& g = hub.get<Game>();
  const PetRow& pet = kPets[kMerges[merge_].pet - 1];
  int32_t& owned = e.*pet.count;
  // Leaves before paying or drawing, so a refused tap costs nothing and keeps the panel open.
  if (owned < 2 || g.money < kMergePrice) return;

  randomsoed = hub.random().range(1, 99);
  g.money -= kMergePrice;
  if (randomsoed >= 2) {
    owned -= randomsoed <= 40 ? 2 : 1;
    sat::subFrom(e.damagepet, 2 * pet.damage);
    sat::subFrom(e.hppet, 2 * pet.hp);
    if (randomsoed <= 40) {
      randomgreen = hub.random().range(1, 4);
      // Rare pets are kinds 5 to 8, so a draw of 3 adds pet 7 along with its stats.
      addPet(e, 4 + randomgreen);
      randomgreen = 0;
    } else {
      randomsoed = 0;
    }
  }
  panel.hide();
}

// Returns false for an unknown or unowned pet and leaves the current choice alone, so callers
// close their panel only on success.
bool petU1::equip(int pet) {
  if (pet < 1 || pet > 8) return false;
  if (hub.get<eggb1>().*kPets[pet - 1].count < 1) return false;
  for (int k = 1; k <= 8; ++k) this->*kEquip[k - 1].flag = k == pet ? 1 : 0;
  return true;
}

void petU1::OnClick() {
  if (equip(1)) petpanel.hide();
}

void petU1::OpenPanel() { petpanel.show(); }

void petU1::step() {
  for (const EquipRow& r : kEquip) (this->*r.anim).play("petanimone");
  for (const EquipRow& shown : kEquip) {
    if (this->*shown.flag != 1) continue;
    // Both loops walk kEquip by reference, so comparing addresses finds the row of the equipped
    // pet and switches the other seven marks off.
    for (const EquipRow& r : kEquip) (this->*r.mark).setActive(&r == &shown);
    nonequip = 0;
  }
  if (petact8 != 1 && nonequip == 1)
    for (const EquipRow& r : kEquip) (this->*r.mark).hide();
}

void PetEquipBase::OnClick() {
  if (hub.get<petU1>().equip(pet_)) petpanel.hide();
}

void petUoff::OnClick() {
  petU1& p = hub.get<petU1>();
  for (const EquipRow& r : kEquip) p.*r.flag = 0;
  // Clearing the flags does not touch the marks. This tells petU1::step to hide them, and step
  // resets it once a pet is equipped again.
  p.nonequip = 1;
  petpanel.hide();
}

}  // namespace quir
