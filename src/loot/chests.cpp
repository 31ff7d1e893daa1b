/*
 * A tap on a chest hides the previous tap's item pictures, pays from stock and then perhaps in
 * crystals, and runs the opener's openOne for each payment. Each opening shows the result objects,
 * draws from the chest's loot table and pays vella scaled by the chapter. Whichever chest dropped
 * them, item counts and the opening total are kept in openloot1. Labels for those counts are not
 * touched by an opening: the step methods rewrite them from the counters.
 */
#include "loot/chests.hpp"

#include "core/game.hpp"
#include "core/world.hpp"
#include "equipment/wardrobe.hpp"

namespace quir {

using namespace chest;

namespace {

// The two steps of every open button: from stock, then (if that left the stock at exactly 0) once
// more for crystals in the same tap. A stock below 0 opens nothing.
template <class Open>
void openFromStockThenCrystals(Game& g, const ChestKind& kind, Open&& open) {
  // A reference into Game, so the test for 0 below sees the stock after the first payment.
  int32_t& stock = g.*kind.stock;
  if (stock >= kind.batch) {
    stock -= kind.batch;
    open();
  }
  // Also true when the stock was 0 before the tap. With 10 elite chests and 260 crystals, a
  // ten-fold tap opens twice; with 3 chests it does nothing, however many crystals there are.
  if (stock == 0 && g.crystall >= kind.price) {
    g.crystall -= kind.price;
    open();
  }
}

// The first row whose limit reaches the draw wins, so rows must be in ascending order. In
// kCommonLoot a draw of 44 passes 21 and stops at kPod1, while 45 goes on to kHat2. A null result
// is a miss.
template <size_t N>
const Item* lootFor(const LootRow (&table)[N], int32_t draw) {
  for (const LootRow& row : table)
    if (draw <= row.upTo) return row.item;
  return nullptr;
}

void grant(World& w, ChestDisplay& display, const Item& item) {
  (display.*item.picture).show();
  // Set again on every copy, because a forge merge that uses up the last three clears it.
  ownedFlag(w, item.piece) = 1;
  sat::addTo(w.get<openloot1>().*item.count, 1);
}

template <size_t N>
const Item* drawAndGrant(World& w, ChestDisplay& display, const LootRow (&table)[N],
                         int32_t& drawField) {
  // The last row's limit bounds the draw, so a table can be resized without a change here.
  drawField = w.random().range(1, table[N - 1].upTo);
  const Item* item = lootFor(table, drawField);
  if (item) grant(w, display, *item);
  return item;
}

void hidePictures(const ChestDisplay& d, std::initializer_list<Obj ChestDisplay::*> pictures) {
  for (Obj ChestDisplay::*p : pictures) (d.*p).hide();
}

// The elite rare drop, once only: while it has not come out, 1 chance in 9.
void eliteRareDrop(World& w, const ChestDisplay& d, int32_t& schettoxic, int32_t& toxic_skin,
                   int32_t& spell3count) {
  // Tested before drawing, so after the drop toxic_skin keeps its winning 4. Each opener passes
  // its own flag, so the elite and the ten-fold chest can each give the drop once.
  if (schettoxic != 0) return;
  toxic_skin = w.random().range(1, 9);
  if (toxic_skin == 4) {
    d.toxic_skin123.show();
    spell3count = 1;
    schettoxic = 1;
  }
}

void refreshCount(const Obj& label, int32_t count) { label.setNumber(count, "x"); }

}  // namespace

void openloot1::OnClick() {
  // Cleared once per tap and not in openOne, so the items of a double opening stay visible
  // together.
  hidePictures(*this, {&ChestDisplay::loothat1, &ChestDisplay::loothat2, &ChestDisplay::loothat3,
                       &ChestDisplay::loothat4, &ChestDisplay::lootpod1, &ChestDisplay::lootpod2,
                       &ChestDisplay::lootpod3, &ChestDisplay::lootpod4});
  openFromStockThenCrystals(hub.get<Game>(), kCommonChest, [this] { openOne(); });
}

void openloot1::openOne() {
  animloot2.play("animloot2");
  openloot45.show();
  lootperwi.show();
  toxic_skin123.hide();
  sat::addTo(open_count, 1);

  Game& g = hub.get<Game>();
  money_chest_ob = hub.random().range(kCommonVellaLow, kCommonVellaHigh);
  // A draw of 150 in chapter 3 pays 450; money_chest_ob keeps the 150.
  const int32_t vella = sat::mul(money_chest_ob, g.glawa);  // the money grows with the chapter
  money_chest_ob_Text.setNumber(vella);
  sat::addTo(g.money, vella);

  // The common chest's rare drop has no once-only guard.
  toxic_skin = hub.random().range(1, 49);
  if (toxic_skin == 13 || toxic_skin == 25 || toxic_skin == 37) {
    toxic_skin123.show();
    spell3count = 1;
  }

  drawAndGrant(hub, *this, kCommonLoot, crystall_chest_ob);
}

void openloot1::step() { watchInventory(); }

void openloot1::watchInventory() {
  // The Torvash stone: all of hats 1 to 5 held at one moment; it stays after they are spent.
  if (counthat1 >= 1 && counthat2 >= 1 && counthat3 >= 1 && counthat4 >= 1 && counthat5 >= 1)
    torvashstone = 1;
  // Summed in 64 bits, since five int32_t counters together can exceed the 32-bit range.
  const int64_t held = int64_t{counthat1} + counthat2 + counthat3 + counthat4 + counthat5;
  countartifact.setNumber(held, "АРТЕФАКТОВ ", "/5");

  refreshCount(counthatt1, counthat1);
  refreshCount(counthatt2, counthat2);
  refreshCount(counthatt3, counthat3);
  refreshCount(counthatt4, counthat4);
  refreshCount(counthatt5, counthat5);
  refreshCount(counthatt6, counthat6);
  refreshCount(countpodd1, countpod1);
  refreshCount(countpodd2, countpod2);
  refreshCount(countpodd3, countpod3);
  refreshCount(countpodd4, countpod4);
  refreshCount(countpodd5, countpod5);
  refreshCount(countpodd6, countpod6);
}

void openloot2::OnClick() {
  hidePictures(*this, {&ChestDisplay::loothat2, &ChestDisplay::loothat3, &ChestDisplay::loothat4,
                       &ChestDisplay::lootpod2, &ChestDisplay::lootpod3, &ChestDisplay::lootpod4});
  const int32_t chapter = hub.get<Game>().glawa;
  openFromStockThenCrystals(hub.get<Game>(), kEliteChest, [&] { openOne(chapter); });
}

void openloot2::openOne(int32_t chapter) {
  animloot2.play("animloot2");
  openloot45.show();
  sat::addTo(hub.get<openloot1>().open_count, 1);
  lootperwi2.show();
  toxic_skin123.hide();

  drawAndGrant(hub, *this, kEliteLoot, crystall_chest_ob);

  const int32_t vella = sat::mul(chapter, kEliteVella);
  money_chest_ob_Text.setNumber(vella);
  sat::addTo(hub.get<Game>().money, vella);

  eliteRareDrop(hub, *this, schettoxic, toxic_skin, spell3count);
}

void openloot3::OnClick() {
  // Zeroed here and not in openOne, so a tap that opens twice shows the sum of both openings.
  hatche3 = 0;
  hatche4 = 0;
  hatche5 = 0;
  hidePictures(*this, {&ChestDisplay::loothat2, &ChestDisplay::loothat3, &ChestDisplay::loothat4});
  const int32_t chapter = hub.get<Game>().glawa;
  openFromStockThenCrystals(hub.get<Game>(), kTenfoldChest, [&] { openOne(chapter); });
}

void openloot3::openOne(int32_t chapter) {
  animloot2.play("animloot2");
  openloot45.show();
  sat::addTo(hub.get<openloot1>().open_count, 10);
  lootperwi2.show();
  toxic_skin123.hide();

  for (int i = 0; i < 9; ++i) {
    const Item* item = drawAndGrant(hub, *this, kTenfoldLoot, crystall_chest_ob);
    // Comparing addresses is enough: the table rows point at these same inline constants. A miss
    // is null and matches none.
    if (item == &kHat2) sat::addTo(hatche3, 1);
    if (item == &kHat3) sat::addTo(hatche4, 1);
    if (item == &kHat4) sat::addTo(hatche5, 1);
  }
  // The tenth is always a hat 4, so every ten-fold opening yields at least one.
  grant(hub, *this, kHat4);
  // grant raises only the inventory counter, so the tap's own tally needs this line.
  sat::addTo(hatche5, 1);

  // The label shows one elite chest's money; the ten are paid.
  money_chest_ob_Text.setNumber(sat::mul(chapter, kEliteVella));
  // In chapter 2 the label reads 2000 and 20000 is paid.
  sat::addTo(hub.get<Game>().money, sat::mul(chapter, kTenfoldChest.batch * kEliteVella));

  // Rolled once for the whole ten-fold opening, not once per chest.
  eliteRareDrop(hub, *this, schettoxic, toxic_skin, spell3count);
}

void openloot3::step() {
  refreshCount(hatcher3, hatche3);
  refreshCount(hatcher4, hatche4);
  refreshCount(hatcher5, hatche5);
}

}  // namespace quir
