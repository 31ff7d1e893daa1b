// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

// Names the loot components without defining them, so LootComponents can be built from incomplete
// types. Near-identical components share one base class and become numbered members of a family,
// with aliases giving each its component name; the others are classes of their own. The list
// follows the component names, not the families, so craft5 stands between two ForgeMerge members.
class openloot1;
class openloot2;
class openloot3;
class eggb1;
class eggb2;
class egguse1;
class egguse2;
class EggTargetBase;
template <int N>
using EggTarget = FamilyMember<EggTargetBase, N>;
using eggat1 = EggTarget<0>;
using eggat2 = EggTarget<1>;
class PetMergeBase;
template <int N>
using PetMerge = FamilyMember<PetMergeBase, N>;
using x2com1 = PetMerge<0>;
using x2com2 = PetMerge<1>;
using x2com3 = PetMerge<2>;
using x2com4 = PetMerge<3>;
class petU1;
// Numbered from 2 to match the alias names, unlike the families that start at 0; petU1 is a
// separate class.
class PetEquipBase;
template <int K>
using PetEquip = FamilyMember<PetEquipBase, K>;
using petU2 = PetEquip<2>;
using petU3 = PetEquip<3>;
using petU4 = PetEquip<4>;
using petU5 = PetEquip<5>;
using petU6 = PetEquip<6>;
using petU7 = PetEquip<7>;
using petU8 = PetEquip<8>;
class petUoff;
class RecipeBase;
template <int N>
using Recipe = FamilyMember<RecipeBase, N>;
using craft1 = Recipe<0>;
using craft2 = Recipe<1>;
// The number picks the row in kForgeMerges and the name in kForgeMergeNames, so aliases and both
// tables must keep one order: 2 is craft6, not craft5.
class ForgeMergeBase;
template <int N>
using ForgeMerge = FamilyMember<ForgeMergeBase, N>;
using craft3 = ForgeMerge<0>;
using craft4 = ForgeMerge<1>;
class craft5;
using craft6 = ForgeMerge<2>;
using craft7 = ForgeMerge<3>;
class craft8;
class useclever;
class freedovogem;

using LootComponents =
    TypeList<openloot1, openloot2, openloot3, eggb1, eggb2, egguse1, egguse2, eggat1, eggat2,
             x2com1, x2com2, x2com3, x2com4, petU1, petU2, petU3, petU4, petU5, petU6, petU7, petU8,
             petUoff, craft1, craft2, craft3, craft4, craft5, craft6, craft7, craft8, useclever,
             freedovogem>;

}  // namespace quir
