// The five skin purchases, one component each: skin 2 for vella, skin 3 for mushrooms, skin 5 for
// crystals, skin 11 for mini-boss tokens and skin 14 (the hero Torvash) for vella and a Torvash
// stone. Skins 2, 3 and 5 keep their ownership in a record of their own; skin 11's purchase keeps
// the skins' closet (skins 6 to 14), skin 14 is owned with the premium hero Torvash.
#pragma once
#include <array>

#include "core/component.hpp"
#include "skins/closet.hpp"
#include "skins/components.hpp"

namespace quir {

class SkinPurchaseBase : public Component {
 public:
  Obj buyknopka;    // the buy control, named per purchase (buyknopka3 ...)
  Obj green_galka;  // the owned mark (green_galka3 ...)

  void step();
  void OnClick();

 protected:
  SkinPurchaseBase(World& w, int row) : Component(w), row_(row) {}

 private:
  int row_;
};

// The purchases whose skin is owned through their own stored flag, under its game name.
template <int Row>
struct SkinOwnFlag {};
QUIR_NAMED_COUNTER(SkinOwnFlag, 0, skin2active, 0);
QUIR_NAMED_COUNTER(SkinOwnFlag, 1, skin3active, 0);
QUIR_NAMED_COUNTER(SkinOwnFlag, 2, skin5active, 0);
// Skin 11's purchase, with no record of its own, keeps the closet, which Game's record names.
template <>
struct SkinOwnFlag<3> {
  SkinCloset closet;
};

template <int Row>
class SkinPurchase final : public SkinPurchaseBase, public SkinOwnFlag<Row> {
 public:
  explicit SkinPurchase(World& w) : SkinPurchaseBase(w, Row) {}
};

struct SkinPurchaseNames {
  std::string_view component, buy, mark;
  std::string_view key = {}, record = {};  // the record of its own flag, if it has one
};
inline constexpr std::array<SkinPurchaseNames, 5> kSkinPurchaseNames{{
    {"sprite2buy", "buyknopka", "green_galka", "AD", "ADave"},
    {"sprite3buy", "buyknopka3", "green_galka3", "AE", "AEave"},
    {"sprite4buy", "buyknopka5", "green_galka5", "AF", "AFave"},
    {"spriteexcbuy", "buyknopka", "green_galka"},
    {"sprite14buy", "buyknopka", "green_galka"},
}};

template <int Row>
struct SkinPurchaseDescribe : DescribeBase<SkinPurchase<Row>> {
  using Self = SkinPurchase<Row>;
  static constexpr const SkinPurchaseNames& row = kSkinPurchaseNames[Row];
  static constexpr std::string_view name = row.component;
  static constexpr std::array refs{ref<Self>(row.buy, &Self::buyknopka),
                                   ref<Self>(row.mark, &Self::green_galka)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <int Row>
struct Describe<SkinPurchase<Row>> : SkinPurchaseDescribe<Row> {};
template <int Row>
  requires(!kSkinPurchaseNames[Row].key.empty())
struct Describe<SkinPurchase<Row>> : SkinPurchaseDescribe<Row> {
  using Self = SkinPurchase<Row>;
  static constexpr auto record =
      makeRecord<Self>(kSkinPurchaseNames[Row].key, kSkinPurchaseNames[Row].record,
                       field<Self>(SkinOwnFlag<Row>::name, SkinOwnFlag<Row>::ptr()));
};

}  // namespace quir
