// The five skin purchases, one component each: skin 2 for vella, skin 3 for mushrooms, skin 5 for
// crystals, skin 11 for mini-boss tokens and skin 14 (the hero Torvash) for vella and a Torvash
// stone. Skins 2, 3 and 5 keep their ownership in a record of their own; skins 11 and 14 in the
// player state.
#pragma once
#include <array>

#include "core/component.hpp"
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

// The purchases whose skin is owned through their own stored flag.
template <int Row>
struct SkinOwnFlag {};
template <>
struct SkinOwnFlag<0> {
  int32_t skin2active = 0;
};
template <>
struct SkinOwnFlag<1> {
  int32_t skin3active = 0;
};
template <>
struct SkinOwnFlag<2> {
  int32_t skin5active = 0;
};

template <int Row>
class SkinPurchase final : public SkinPurchaseBase, public SkinOwnFlag<Row> {
 public:
  explicit SkinPurchase(World& w) : SkinPurchaseBase(w, Row) {}
};

struct SkinPurchaseNames {
  std::string_view component, buy, mark;
};
inline constexpr std::array<SkinPurchaseNames, 5> kSkinPurchaseNames{{
    {"sprite2buy", "buyknopka", "green_galka"},
    {"sprite3buy", "buyknopka3", "green_galka3"},
    {"sprite4buy", "buyknopka5", "green_galka5"},
    {"spriteexcbuy", "buyknopka", "green_galka"},
    {"sprite14buy", "buyknopka", "green_galka"},
}};

template <int Row>
struct SkinPurchaseRecord {};
template <>
struct SkinPurchaseRecord<0> {
  static constexpr auto record = makeRecord<sprite2buy>(
      "AD", "ADave", field<sprite2buy>("skin2active", &sprite2buy::skin2active));
};
template <>
struct SkinPurchaseRecord<1> {
  static constexpr auto record = makeRecord<sprite3buy>(
      "AE", "AEave", field<sprite3buy>("skin3active", &sprite3buy::skin3active));
};
template <>
struct SkinPurchaseRecord<2> {
  static constexpr auto record = makeRecord<sprite4buy>(
      "AF", "AFave", field<sprite4buy>("skin5active", &sprite4buy::skin5active));
};

template <int Row>
struct Describe<SkinPurchase<Row>> : DescribeBase<SkinPurchase<Row>>, SkinPurchaseRecord<Row> {
  using Self = SkinPurchase<Row>;
  static constexpr std::string_view name = kSkinPurchaseNames[Row].component;
  static constexpr std::array refs{ref<Self>(kSkinPurchaseNames[Row].buy, &Self::buyknopka),
                                   ref<Self>(kSkinPurchaseNames[Row].mark, &Self::green_galka)};
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
