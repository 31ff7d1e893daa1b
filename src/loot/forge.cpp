#include "loot/forge.hpp"

#include "core/game.hpp"
#include "core/passivedamage.hpp"
#include "core/world.hpp"
#include "equipment/hats.hpp"
#include "equipment/pods.hpp"
#include "equipment/wardrobe.hpp"
#include "loot/chests.hpp"

namespace quir {

const RecipeRow kRecipes[2] = {{4, 4, 2, &Game::craftitemone}, {14, 14, 7, &Game::craftitemtwo}};

void RecipeBase::OnClick() {
  Game& g = hub.get<Game>();
  const RecipeRow& r = kRecipes[recipe_];
  if (g.bones < r.masks || g.bolt < r.mushrooms || g.shemchug < r.pearls) return;
  g.bones -= r.masks;
  g.bolt -= r.mushrooms;
  g.shemchug -= r.pearls;
  sat::addTo(g.*r.product, 1);
  if (kRecipeShows[recipe_].brews) craftitem1anim.play("craftitem1anim");
}

namespace {

// Three of the source kind make one of the target kind. Giving up the last three takes the
// source's bonus back off the damage and its wear and ownership with it.
struct ForgeMergeRow {
  int32_t openloot1::*source;
  Piece sourcePiece;
  bool hat;  // the source's wear flag is a hat's ...
  int32_t hate1::*hatWorn;
  int32_t pod1::*podWorn;  // ... or a pod's
  int32_t openloot1::*target;
  Piece targetPiece;
  int32_t damage;
  int32_t damagePerSecond;
};
constexpr ForgeMergeRow kForgeMerges[4] = {
    {&openloot1::counthat4, {Wear::Hat, 4}, true, &hate1::equiphat4ok, nullptr,
     &openloot1::counthat5, {Wear::Hat, 5}, 250, 20},
    {&openloot1::counthat5, {Wear::Hat, 5}, true, &hate1::equiphat5ok, nullptr,
     &openloot1::counthat6, {Wear::Hat, 6}, 580, 48},
    {&openloot1::countpod5, {Wear::Pod, 5}, false, nullptr, &pod1::equipod5ok,
     &openloot1::countpod6, {Wear::Pod, 6}, 580, 48},
    {&openloot1::countpod4, {Wear::Pod, 4}, false, nullptr, &pod1::equipod4ok,
     &openloot1::countpod5, {Wear::Pod, 5}, 580, 48}};

}  // namespace

void ForgeMergeBase::OnClick() {
  const ForgeMergeRow& m = kForgeMerges[merge_];
  Game& g = hub.get<Game>();
  openloot1& loot = hub.get<openloot1>();
  int32_t& source = loot.*m.source;
  if (source < 3) return;
  if (source == 3) {
    source = 0;
    if (m.hat)
      hub.get<hate1>().*m.hatWorn = 0;
    else
      hub.get<pod1>().*m.podWorn = 0;
    ownedFlag(hub, m.sourcePiece) = 0;
    sat::subFrom(g.damage, m.damage);
    sat::subFrom(hub.get<passivedamage>().damage_sec, m.damagePerSecond);
  } else {
    source -= 3;
  }
  sat::addTo(loot.*m.target, 1);
  ownedFlag(hub, m.targetPiece) = 1;
}

// The crown keeps the hat 6 it is made on.
void craft8::OnClick() {
  Game& g = hub.get<Game>();
  openloot1& loot = hub.get<openloot1>();
  if (loot.counthat6 < 1 || g.shemchug < 30) return;
  g.shemchug -= 30;
  sat::addTo(g.damage, 6000);
  loot.crowncraft = 1;
}

void craft8::step() {
  if (hub.get<openloot1>().crowncraft > 0) craftbutton.hide();
}

// A clover pressed while one is armed is spent for nothing.
void useclever::OnClick() {
  Game& g = hub.get<Game>();
  if (g.craftitemtwo <= 0) return;
  g.craftitemtwo -= 1;
  usecraft = 1;
}

void freedovogem::OnClick() {
  int32_t& taken = freeGemOfferTaken(hub);
  if (taken != 0) return;
  sat::addTo(hub.get<Game>().crystall, 25);
  taken = 1;
}

}  // namespace quir
