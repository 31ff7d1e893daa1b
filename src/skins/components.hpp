// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

// Row is the index into the purchase tables, not the skin number: sprite14buy is row 4. The rows
// must keep the order of those tables, or a component would take another purchase's price and
// names.
template <int Row>
class SkinPurchase;
using sprite2buy = SkinPurchase<0>;
using sprite3buy = SkinPurchase<1>;
using sprite4buy = SkinPurchase<2>;
using spriteexcbuy = SkinPurchase<3>;
using sprite14buy = SkinPurchase<4>;
// A declaration is enough here, since the aliases below only name the type; the class itself comes
// with the selectors' own header.
class SkinSelectorBase;
// The selectors' header declares this alias again, so both declarations must stay identical. N is
// the skin number and counts from 1.
template <int N>
using SkinSelector = FamilyMember<SkinSelectorBase, N>;
using changs1 = SkinSelector<1>;
using changs2 = SkinSelector<2>;
using changs3 = SkinSelector<3>;
using changs4 = SkinSelector<4>;
using changs5 = SkinSelector<5>;
using changs6 = SkinSelector<6>;
using changs7 = SkinSelector<7>;
using changs8 = SkinSelector<8>;
using changs9 = SkinSelector<9>;
using changs10 = SkinSelector<10>;
using changs11 = SkinSelector<11>;
using changs12 = SkinSelector<12>;
using changs13 = SkinSelector<13>;
using changs14 = SkinSelector<14>;
// Likewise declared only, with N from 1 to 5.
class BackgroundSelectorBase;
template <int N>
using BackgroundSelector = FamilyMember<BackgroundSelectorBase, N>;
using asmenaone = BackgroundSelector<1>;
using asmenatwo = BackgroundSelector<2>;
using asmenathree = BackgroundSelector<3>;
using asmenafo = BackgroundSelector<4>;
using asmenafive = BackgroundSelector<5>;

using SkinsComponents =
    TypeList<sprite2buy, sprite3buy, sprite4buy, spriteexcbuy, sprite14buy, changs1, changs2,
             changs3, changs4, changs5, changs6, changs7, changs8, changs9, changs10, changs11,
             changs12, changs13, changs14, asmenaone, asmenatwo, asmenathree, asmenafo,
             asmenafive>;

}  // namespace quir
