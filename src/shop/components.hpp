// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers. (Written by hand: the weapon items
// follow the rows of the weapons table.)
#pragma once
#include <utility>

#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

// The rows of kWeapons (shop/weapons.hpp checks that they agree).
inline constexpr int kWeaponCount = 19;
template <int N>
class WeaponItem;
class TutorialWeapon;
using buy1 = TutorialWeapon;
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
class GrowingAbility;
using buysec1 = GrowingAbility;
using buysec2 = PassiveAbility<2>;
using buysec3 = PassiveAbility<3>;
using buysec4 = PassiveAbility<4>;
template <int N>
class SpellUpgrade;
class MoneySpellUpgrade;
using spellbuy1 = SpellUpgrade<1>;
using spellbuy2 = MoneySpellUpgrade;
class SecretHatBase;
template <int N>
using SecretHat = FamilyMember<SecretHatBase, N>;
using buysecr1 = SecretHat<1>;
using buysecr2 = SecretHat<2>;
using buysecr3 = SecretHat<3>;
using buysecr4 = SecretHat<4>;
using buysecr5 = SecretHat<5>;
class ExchangeBase;
template <int N>
using Exchange = FamilyMember<ExchangeBase, N>;
using buychob = Exchange<1>;
using smolabuy = Exchange<2>;
using but5kk = Exchange<3>;
using but1kk = Exchange<4>;

// Every item of the shop after item 1, one per row, in the table's order.
template <class Rows>
struct WeaponItemsOf;
template <int... I>
struct WeaponItemsOf<std::integer_sequence<int, I...>> {
  using type = TypeList<buy1, WeaponItem<I + 2>...>;
};
using WeaponItems = WeaponItemsOf<std::make_integer_sequence<int, kWeaponCount - 1>>::type;

using ShopComponents = Concat<WeaponItems,
                              TypeList<buysec1, buysec2, buysec3, buysec4, spellbuy1, spellbuy2,
                                       buysecr1, buysecr2, buysecr3, buysecr4, buysecr5, buychob,
                                       smolabuy, but5kk, but1kk>>::type;

}  // namespace quir
