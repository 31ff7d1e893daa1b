#include "skins/skin_purchases.hpp"

#include "core/player.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"
#include "heroes/premium_heroes.hpp"
#include "loot/chests.hpp"

namespace quir {

namespace {

struct Purchase {
  int32_t& (*currency)(World&);
  int32_t price;
  int32_t damage;  // tap damage added once, when buying
  int32_t& (*owned)(World&);
  bool needsStone;  // skin 14 also asks for a Torvash stone, which is kept
};

int32_t& vella(World& w) { return player(w).money; }
int32_t& mushrooms(World& w) { return player(w).bolt; }
int32_t& crystals(World& w) { return player(w).crystall; }
int32_t& tokens(World& w) { return w.get<molitwaone>().eggpas; }

const std::array<Purchase, 5> kPurchases{{
    {&vella, 50000, 90, [](World& w) -> int32_t& { return w.get<sprite2buy>().skin2active; },
     false},
    {&mushrooms, 100, 100, [](World& w) -> int32_t& { return w.get<sprite3buy>().skin3active; },
     false},
    {&crystals, 800, 1000, [](World& w) -> int32_t& { return w.get<sprite4buy>().skin5active; },
     false},
    {&tokens, 215, 0, [](World& w) -> int32_t& { return closetSkinOwned(w, 11); }, false},
    {&vella, 3500000, 10000,
     [](World& w) -> int32_t& { return premiumOwned(w, PremiumTorvash); }, true},
}};

}  // namespace

// The press does not look at ownership: the buy control is gone from the next step on.
void SkinPurchaseBase::OnClick() {
  const Purchase& p = kPurchases[static_cast<size_t>(row_)];
  int32_t& purse = p.currency(hub);
  if (purse < p.price) return;
  if (p.needsStone && hub.get<openloot1>().torvashstone < 1) return;
  sat::subFrom(purse, p.price);
  green_galka.show();
  buyknopka.hide();
  if (p.damage != 0) sat::addTo(player(hub).damage, p.damage);
  p.owned(hub) = 1;
}

void SkinPurchaseBase::step() {
  if (kPurchases[static_cast<size_t>(row_)].owned(hub) != 1) return;
  green_galka.show();
  buyknopka.hide();
}

}  // namespace quir
