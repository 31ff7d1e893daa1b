// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/typelist.hpp"

namespace quir {

template <int N>
class WeaponItem;
using buy1 = WeaponItem<1>;
using buy2 = WeaponItem<2>;
using buy3 = WeaponItem<3>;
using buy4 = WeaponItem<4>;
using buy5 = WeaponItem<5>;
using buy6 = WeaponItem<6>;
using buy7 = WeaponItem<7>;
using buy8crys = WeaponItem<8>;
using buy9 = WeaponItem<9>;
using buy10 = WeaponItem<10>;
using buy11 = WeaponItem<11>;
using buy12 = WeaponItem<12>;
using buy13 = WeaponItem<13>;
using buy14 = WeaponItem<14>;
using buy15 = WeaponItem<15>;
using buy16 = WeaponItem<16>;
using buy17 = WeaponItem<17>;
using buy18 = WeaponItem<18>;
using buy19 = WeaponItem<19>;
template <int N>
class PassiveAbility;
using buysec1 = PassiveAbility<1>;
using buysec2 = PassiveAbility<2>;
using buysec3 = PassiveAbility<3>;
using buysec4 = PassiveAbility<4>;
template <int N>
class SpellUpgrade;
using spellbuy1 = SpellUpgrade<1>;
using spellbuy2 = SpellUpgrade<2>;
template <int N>
class SecretHat;
using buysecr1 = SecretHat<1>;
using buysecr2 = SecretHat<2>;
using buysecr3 = SecretHat<3>;
using buysecr4 = SecretHat<4>;
using buysecr5 = SecretHat<5>;
template <int N>
class Exchange;
using buychob = Exchange<1>;
using smolabuy = Exchange<2>;
using but5kk = Exchange<3>;
using but1kk = Exchange<4>;

using ShopComponents =
    TypeList<buy1, buy2, buy3, buy4, buy5, buy6, buy7, buy8crys, buy9, buy10, buy11, buy12, buy13,
             buy14, buy15, buy16, buy17, buy18, buy19, buysec1, buysec2, buysec3, buysec4,
             spellbuy1, spellbuy2, buysecr1, buysecr2, buysecr3, buysecr4, buysecr5, buychob,
             smolabuy, but5kk, but1kk>;

}  // namespace quir
