// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

class adsarena;
class adthree;
class TimedGrantBase;
template <int N>
using TimedGrant = FamilyMember<TimedGrantBase, N>;
using butda2 = TimedGrant<0>;
using butda2ha = TimedGrant<1>;
using butda3ha = TimedGrant<2>;
using yesenergy = TimedGrant<3>;
class InstantOfferBase;
template <int N>
using InstantOffer = FamilyMember<InstantOfferBase, N>;
using butda3 = InstantOffer<0>;
using yesshemchug = InstantOffer<1>;
template <int N>
class ExtraTimeOffer;
using buttonda = ExtraTimeOffer<0>;
using buttonda2 = ExtraTimeOffer<1>;
using button3da = ExtraTimeOffer<2>;
// doublegold comes before doublegoldp in the list below, and both step on the same Game flag. When
// doublegold's minute ends it clears the flag, so doublegoldp already finds it 0 in that same step
// and refills its own time.
class doublegold;
class doublegoldp;
class doubleuron;
template <int N>
class Expedition;
using regeexpone = Expedition<0>;
using regeexptwo = Expedition<1>;
class regefree;
class ExpeditionCollectBase;
// N is also the row of kExpeditions that Describe reads the component name from: 0 must stay
// expgetloot and 1 expgetloottw, in line with regeexpone and regeexptwo, or a collect button would
// carry the other one's name.
template <int N>
using ExpeditionCollect = FamilyMember<ExpeditionCollectBase, N>;
using expgetloot = ExpeditionCollect<0>;
using expgetloottw = ExpeditionCollect<1>;
class scrinput;
class cheat;
class SuperStrike;
using timer = SuperStrike;
class MoneySpell;
using timer2 = MoneySpell;
class ThirdAbility;
using timer3 = ThirdAbility;
class StrikeSeries;
using timer4 = StrikeSeries;

using BoostsComponents =
    TypeList<adsarena, adthree, butda2, butda2ha, butda3ha, yesenergy, butda3, yesshemchug, buttonda,
             buttonda2, button3da, doublegold, doublegoldp, doubleuron, regeexpone, regeexptwo,
             regefree, expgetloot, expgetloottw, scrinput, cheat, timer, timer2, timer3, timer4>;

}  // namespace quir
