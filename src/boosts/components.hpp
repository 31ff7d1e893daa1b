// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/typelist.hpp"

namespace quir {

class adthree;
template <int N>
class TimedGrant;
using butda2 = TimedGrant<0>;
using butda2ha = TimedGrant<1>;
using butda3ha = TimedGrant<2>;
using yesenergy = TimedGrant<3>;
template <int N>
class InstantOffer;
using butda3 = InstantOffer<0>;
using yesshemchug = InstantOffer<1>;
template <int N>
class ExtraTimeOffer;
using buttonda = ExtraTimeOffer<0>;
using buttonda2 = ExtraTimeOffer<1>;
using button3da = ExtraTimeOffer<2>;
class doublegold;
class doublegoldp;
class doubleuron;
template <int N>
class Expedition;
using regeexpone = Expedition<0>;
using regeexptwo = Expedition<1>;
class regefree;
template <int N>
class ExpeditionCollect;
using expgetloot = ExpeditionCollect<0>;
using expgetloottw = ExpeditionCollect<1>;
class scrinput;
class cheat;
template <int N>
class CooldownAbility;
using timer = CooldownAbility<0>;
using timer2 = CooldownAbility<1>;
using timer3 = CooldownAbility<2>;
using timer4 = CooldownAbility<3>;

using BoostsComponents =
    TypeList<adthree, butda2, butda2ha, butda3ha, yesenergy, butda3, yesshemchug, buttonda,
             buttonda2, button3da, doublegold, doublegoldp, doubleuron, regeexpone, regeexptwo,
             regefree, expgetloot, expgetloottw, scrinput, cheat, timer, timer2, timer3, timer4>;

}  // namespace quir
