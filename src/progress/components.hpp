// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

// Forward declarations are enough here because the list uses these types only as template
// arguments; code that touches a component's members needs the header that defines it.
class quest1;
class StoryClaimBase;
// Numbers count from 1 and name the story step. The base may stay incomplete here, since the alias
// only passes it on as an argument.
template <int N>
using StoryClaim = FamilyMember<StoryClaimBase, N>;
using aquestone = StoryClaim<1>;
using aquesttwo = StoryClaim<2>;
using aquestthree = StoryClaim<3>;
using aquestfo = StoryClaim<4>;
using aquestfive = StoryClaim<5>;
using aquestsix = StoryClaim<6>;
using aquestseven = StoryClaim<7>;
using aquestate = StoryClaim<8>;
using aquestnine = StoryClaim<9>;
using aquestten = StoryClaim<10>;
using aquest11 = StoryClaim<11>;
using aquest12 = StoryClaim<12>;
using aquest13 = StoryClaim<13>;
using aquest14 = StoryClaim<14>;
using aquest15 = StoryClaim<15>;
using aquest16 = StoryClaim<16>;
using aquest17 = StoryClaim<17>;
using aquest18 = StoryClaim<18>;
using aquest19 = StoryClaim<19>;
using aquest20 = StoryClaim<20>;
using aquest21 = StoryClaim<21>;
using aquest22 = StoryClaim<22>;
using aquest23 = StoryClaim<23>;
using aquest24 = StoryClaim<24>;
// Not a StoryClaim alias: this class holds the Story that storyState hands out and takes the typed
// answer in LockInput. It still keeps its place between steps 24 and 26 in the list.
class aquest25;
using aquest26 = StoryClaim<26>;
using aquest27 = StoryClaim<27>;
class ac1;
class ac2;
template <int Line, int Tier>
class AchievementClaim;
using getac1 = AchievementClaim<0, 0>;
using getac12 = AchievementClaim<0, 1>;
using getac13 = AchievementClaim<0, 2>;
using getac14 = AchievementClaim<0, 3>;
using getac2 = AchievementClaim<1, 0>;
using getac22 = AchievementClaim<1, 1>;
using getac32 = AchievementClaim<1, 2>;
using getac42 = AchievementClaim<1, 3>;
class lvl2rew;
class lvl2prem;

using ProgressComponents =
    TypeList<quest1, aquestone, aquesttwo, aquestthree, aquestfo, aquestfive, aquestsix,
             aquestseven, aquestate, aquestnine, aquestten, aquest11, aquest12, aquest13,
             aquest14, aquest15, aquest16, aquest17, aquest18, aquest19, aquest20, aquest21,
             aquest22, aquest23, aquest24, aquest25, aquest26, aquest27, ac1, ac2, getac1,
             getac12, getac13, getac14, getac2, getac22, getac32, getac42, lvl2rew, lvl2prem>;

}  // namespace quir
