// Chests: the common chest (openloot1, also the player's loot inventory), the elite chest
// (openloot2) and the ten-fold elite chest (openloot3). Each tap opens from stock first and then,
// when that emptied the stock, once more for crystals.
#pragma once
#include "core/component.hpp"
#include "core/game.hpp"
#include "equipment/wardrobe.hpp"

namespace quir {

// The drop pictures and result objects of the chest screen. Every opener holds the full set; its
// Describe exposes (and so binds) only the ones it drives, the rest stay unbound and inert.
struct ChestDisplay {
  Obj loothat1, loothat2, loothat3, loothat4;
  Obj lootpod1, lootpod2, lootpod3, lootpod4;
  Obj animloot2, openloot45, toxic_skin123, money_chest_ob_Text;
};

class openloot1 : public Component, public ChestDisplay {
 public:
  using Component::Component;

  int32_t open_count = 0;
  int32_t money_chest_ob = 0;
  int32_t crystall_chest_ob = 0;
  int32_t toxic_skin = 0;
  int32_t spell3count = 0;
  int32_t counthat1 = 0, counthat2 = 0, counthat3 = 0, counthat4 = 0, counthat5 = 0, counthat6 = 0;
  int32_t countpod1 = 0, countpod2 = 0, countpod3 = 0, countpod4 = 0, countpod5 = 0, countpod6 = 0;
  int32_t crowncraft = 0;
  int32_t torvashstone = 0;

  Obj lootperwi, countartifact;
  Obj counthatt1, counthatt2, counthatt3, counthatt4, counthatt5, counthatt6;
  Obj countpodd1, countpodd2, countpodd3, countpodd4, countpodd5, countpodd6;

  void OnClick();
  void step();

 private:
  void openOne();
  void watchInventory();
};

class openloot2 : public Component, public ChestDisplay {
 public:
  using Component::Component;

  int32_t crystall_chest_ob = 0;
  int32_t toxic_skin = 0;
  int32_t spell3count = 0;
  int32_t schettoxic = 0;

  Obj lootperwi2;

  void OnClick();

 private:
  void openOne(int32_t chapter);
};

class openloot3 : public Component, public ChestDisplay {
 public:
  using Component::Component;

  int32_t crystall_chest_ob = 0;
  int32_t toxic_skin = 0;
  int32_t spell3count = 0;
  int32_t schettoxic = 0;
  int32_t hatche3 = 0, hatche4 = 0, hatche5 = 0;  // hats 2, 3 and 4 of the latest tap

  Obj lootperwi2;
  Obj hatcher3, hatcher4, hatcher5;

  void OnClick();
  void step();

 private:
  void openOne(int32_t chapter);
};

// What the chests cost and hold, in a namespace of their own: the captions that state them
// read them too.
namespace chest {

// What one chest kind costs: the stock it opens from, how many one tap takes, its crystal price.
struct ChestKind {
  int32_t Game::*stock;
  int32_t batch;
  int32_t price;
};
inline constexpr ChestKind kCommonChest{&Game::chest_ob, 1, 6};
inline constexpr ChestKind kEliteChest{&Game::chest_elite, 1, 30};
inline constexpr ChestKind kTenfoldChest{&Game::chest_elite, 10, 260};

// An item a chest can drop: its picture, the ownership flag the hat and pod screens read, and
// its counter in the loot inventory.
struct Item {
  Obj ChestDisplay::*picture;
  Piece piece;
  int32_t openloot1::*count;
};
inline constexpr Item kHat1{&ChestDisplay::loothat1, {Wear::Hat, 1}, &openloot1::counthat1};
inline constexpr Item kHat2{&ChestDisplay::loothat2, {Wear::Hat, 2}, &openloot1::counthat2};
inline constexpr Item kHat3{&ChestDisplay::loothat3, {Wear::Hat, 3}, &openloot1::counthat3};
inline constexpr Item kHat4{&ChestDisplay::loothat4, {Wear::Hat, 4}, &openloot1::counthat4};
inline constexpr Item kPod1{&ChestDisplay::lootpod1, {Wear::Pod, 1}, &openloot1::countpod1};
inline constexpr Item kPod2{&ChestDisplay::lootpod2, {Wear::Pod, 2}, &openloot1::countpod2};
inline constexpr Item kPod3{&ChestDisplay::lootpod3, {Wear::Pod, 3}, &openloot1::countpod3};
inline constexpr Item kPod4{&ChestDisplay::lootpod4, {Wear::Pod, 4}, &openloot1::countpod4};

// A loot table: each row wins for draws up to and including `upTo`; no item is a miss.
struct LootRow {
  int32_t upTo;
  const Item* item;
};
inline constexpr LootRow kCommonLoot[] = {{21, &kHat1}, {44, &kPod1}, {61, &kHat2},
                                          {79, &kPod2}, {88, &kHat3}, {97, &kPod3},
                                          {99, &kHat4}, {102, &kPod4}};
inline constexpr LootRow kEliteLoot[] = {{24, &kHat2}, {50, &kPod2}, {67, &kHat3},
                                         {85, &kPod3}, {92, &kHat4}, {100, &kPod4}};
inline constexpr LootRow kTenfoldLoot[] = {
    {49, &kHat2}, {50, nullptr}, {85, &kHat3}, {86, nullptr}, {100, &kHat4}};

// The vella of one opening, times the chapter: the common chest draws it from a range, the elite
// chest pays a fixed sum and the ten-fold chest ten of them.
inline constexpr int32_t kCommonVellaLow = 100;
inline constexpr int32_t kCommonVellaHigh = 224;
inline constexpr int32_t kEliteVella = 1000;

}  // namespace chest

// The pictures live in ChestDisplay, so their member pointers are converted to the opener's.
#define QRD(m) ::quir::ref<Self>(#m, &Self::m)

template <>
struct Describe<openloot1> : DescribeBase<openloot1> {
  static constexpr std::string_view name = "openloot1";
  static constexpr auto record = makeRecord<Self>(
      "WV", "Wave", QF(open_count), QF(spell3count), QF(counthat1), QF(counthat2), QF(counthat3),
      QF(counthat4), QF(counthat5), QF(counthat6), QF(countpod1), QF(countpod2), QF(countpod3),
      QF(countpod4), QF(countpod5), QF(countpod6), QF(crowncraft), QF(torvashstone));
  static constexpr std::array fields{QF(money_chest_ob), QF(crystall_chest_ob), QF(toxic_skin)};
  static constexpr std::array refs{
      QRD(loothat1),  QRD(loothat2),     QRD(loothat3),      QRD(loothat4),
      QRD(lootpod1),  QRD(lootpod2),     QRD(lootpod3),      QRD(lootpod4),
      QRD(animloot2), QRD(openloot45),   QRD(toxic_skin123), QRD(money_chest_ob_Text),
      QR(lootperwi),  QR(countartifact), QR(counthatt1),     QR(counthatt2),
      QR(counthatt3), QR(counthatt4),    QR(counthatt5),     QR(counthatt6),
      QR(countpodd1), QR(countpodd2),    QR(countpodd3),     QR(countpodd4),
      QR(countpodd5), QR(countpodd6)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<openloot2> : DescribeBase<openloot2> {
  static constexpr std::string_view name = "openloot2";
  static constexpr auto record = makeRecord<Self>("XV", "Xave", QF(schettoxic), QF(spell3count));
  static constexpr std::array fields{QF(crystall_chest_ob), QF(toxic_skin)};
  static constexpr std::array refs{QRD(loothat2),      QRD(loothat3),           QRD(loothat4),
                                   QRD(lootpod2),      QRD(lootpod3),           QRD(lootpod4),
                                   QRD(animloot2),     QRD(openloot45),         QR(lootperwi2),
                                   QRD(toxic_skin123), QRD(money_chest_ob_Text)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<openloot3> : DescribeBase<openloot3> {
  static constexpr std::string_view name = "openloot3";
  static constexpr auto record = makeRecord<Self>("YV", "Yave", QF(schettoxic), QF(spell3count),
                                                  QF(hatche3), QF(hatche4), QF(hatche5));
  static constexpr std::array fields{QF(crystall_chest_ob), QF(toxic_skin)};
  static constexpr std::array refs{
      QRD(loothat2),   QRD(loothat3),  QRD(loothat4),      QRD(animloot2),
      QRD(openloot45), QR(lootperwi2), QRD(toxic_skin123), QRD(money_chest_ob_Text),
      QR(hatcher3),    QR(hatcher4),   QR(hatcher5)};
  static constexpr std::array handlers{QH(OnClick)};
};

#undef QRD

}  // namespace quir
