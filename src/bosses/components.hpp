// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

// Holds the energy that kolotitbossa2 spends too; both starts share one template, which returns
// before showing or charging anything when energy is short or the difficulty has no row.
class kolotitbossa;
class kolotitbossa2;
class bossslos;
class bossslos2;
class FightTimerBase;
// N indexes kFightTimers, which gives each member its game name: FightTimer<2> is boss5cript, the
// row whose holdsLoot adds a loot reference, so aliases and rows must keep one order.
template <int N>
using FightTimer = FamilyMember<FightTimerBase, N>;
using boss1script = FightTimer<0>;
using boss3script = FightTimer<1>;
using boss5cript = FightTimer<2>;
class ExtraTimerBase;
// Uses the same rows through their extra name, so ExtraTimer<1> is boss4cript.
template <int N>
using ExtraTimer = FamilyMember<ExtraTimerBase, N>;
using boss2cript = ExtraTimer<0>;
using boss4cript = ExtraTimer<1>;
using boss6cript = ExtraTimer<2>;
class RegularBossBase;
template <int N>
using RegularBoss = FamilyMember<RegularBossBase, N>;
using clickboss1 = RegularBoss<0>;
using clickboss2 = RegularBoss<1>;
class clickboss3;
class ResetHealthBase;
template <int N>
using ResetHealth = FamilyMember<ResetHealthBase, N>;
using reloadhp = ResetHealth<0>;
using reloadhp2 = ResetHealth<1>;
// Counts down only while skr_gotow is 0, then sets it to 1; kolotitboss3 starts a fight only at 1
// and clears it.
class skorrathregen;
class kolotitboss3;
class minuskskorrath;
class skorrathbattle;
class fireeyea;
class gogoaren;
class arendmgup;

using BossesComponents =
    TypeList<kolotitbossa, kolotitbossa2, bossslos, bossslos2, boss1script, boss3script,
             boss5cript, boss2cript, boss4cript, boss6cript, clickboss1, clickboss2, clickboss3,
             reloadhp, reloadhp2, skorrathregen, kolotitboss3, minuskskorrath, skorrathbattle,
             fireeyea, gogoaren, arendmgup>;

}  // namespace quir
