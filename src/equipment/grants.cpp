// What owning a hat or a pod brings (run inside Game's step at its place there), and the
// wardrobes' part of what core asks: Game's record and labels name the owned and paid flags and
// the locks.
#include "core/upcalls.hpp"

#include <array>

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/world.hpp"
#include "equipment/hats.hpp"
#include "equipment/pods.hpp"
#include "equipment/wardrobe.hpp"

namespace quir {

namespace {

struct Bonus {
  int32_t damage;
  int32_t damageSec;
};
using Bonuses = std::array<Bonus, kWardrobeKinds>;
constexpr Bonuses kHatBonuses{
    {{800, 0}, {1800, 0}, {3200, 0}, {6100, 0}, {14000, 1000}, {1024, 100}}};
constexpr Bonuses kPodBonuses{{{5, 0}, {50, 6}, {100, 12}, {250, 20}, {580, 48}, {1024, 100}}};

// An item not owned gets nothing, whatever its bonus flag.
void grant(Game& g, World& w, Wardrobe& r, const Bonuses& bonuses) {
  for (size_t k = 0; k < bonuses.size(); ++k) {
    if (r.owned[k] != 1) continue;
    r.lock[k].hide();
    if (r.bonusPaid[k] != 0) continue;
    sat::addTo(g.damage, bonuses[k].damage);
    if (bonuses[k].damageSec != 0)
      sat::addTo(w.get<passivedamage>().damage_sec, bonuses[k].damageSec);
    r.bonusPaid[k] = 1;
  }
}

size_t slot(int kind) { return static_cast<size_t>(kind - 1); }

}  // namespace

Wardrobe& wardrobe(World& w, Wear wear) {
  return wear == Wear::Hat ? w.get<hate1>().wardrobe : w.get<pod1>().wardrobe;
}

void grantHatsAndPods(Game& g, World& w) {
  grant(g, w, w.get<hate1>().wardrobe, kHatBonuses);
  grant(g, w, w.get<pod1>().wardrobe, kPodBonuses);
}

int32_t& hatOwned(World& w, int kind) { return w.get<hate1>().wardrobe.owned[slot(kind)]; }
int32_t& hatBonusPaid(World& w, int kind) { return w.get<hate1>().wardrobe.bonusPaid[slot(kind)]; }
Obj& hatLock(World& w, int kind) { return w.get<hate1>().wardrobe.lock[slot(kind)]; }
int32_t& podOwned(World& w, int kind) { return w.get<pod1>().wardrobe.owned[slot(kind)]; }
int32_t& podBonusPaid(World& w, int kind) { return w.get<pod1>().wardrobe.bonusPaid[slot(kind)]; }
Obj& podLock(World& w, int kind) { return w.get<pod1>().wardrobe.lock[slot(kind)]; }

}  // namespace quir
