// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"
#include "heroes/hero_id.hpp"

namespace quir {

// Keeps what the hero families below work on: each hero's level and souls, and the premium heroes'
// flags.
class molitwaone;
// A class template of its own, not a FamilyMember over a common base like the hero buttons.
template <int P>
class Prayer;
using molitwatwo = Prayer<0>;
using molitwathree = Prayer<1>;
using molitwafo = Prayer<2>;
// One body of code serves all eleven heroes; the index held in the base picks the hero's row and
// level.
class HeroLevelUpBase;
// Each hero id makes a distinct type, so the list can hold one component a hero. The aliases add
// no types: lvlupnerith and HeroLevelUp<Nerith> are the same.
template <int H>
using HeroLevelUp = FamilyMember<HeroLevelUpBase, H>;
using lvlupnerith = HeroLevelUp<Nerith>;
using lvlupseffa = HeroLevelUp<Seffa>;
using lvlupilvane = HeroLevelUp<Ilvane>;
using lvlupwendral = HeroLevelUp<Wendral>;
using lvlupvardun = HeroLevelUp<Vardun>;
using lvluppimsy = HeroLevelUp<Pimsy>;
using lvluphalvra = HeroLevelUp<Halvra>;
using lvlupcorvel = HeroLevelUp<Corvel>;
using lvluptindra = HeroLevelUp<Tindra>;
using lvluporlith = HeroLevelUp<Orlith>;
using lvlupbressa = HeroLevelUp<Bressa>;
// Takes a hero past a level cap for souls and vella. These follow the level-up buttons in the
// list, so at the first cap the level-up control is hidden and the ascension control shown in the
// same pass of steps.
class HeroAscensionBase;
template <int H>
using HeroAscension = FamilyMember<HeroAscensionBase, H>;
using barnerithup = HeroAscension<Nerith>;
using barseffaup = HeroAscension<Seffa>;
using barilvaneup = HeroAscension<Ilvane>;
using barwendralup = HeroAscension<Wendral>;
using barvardunup = HeroAscension<Vardun>;
using barpimsy = HeroAscension<Pimsy>;
using barhalvra = HeroAscension<Halvra>;
using Barcorvel = HeroAscension<Corvel>;
using bartindra = HeroAscension<Tindra>;
using barorlith = HeroAscension<Orlith>;
using barbressa = HeroAscension<Bressa>;
// Sells one soul a press, out of the same count the ascensions spend.
class HeroSoulSaleBase;
template <int H>
using HeroSoulSale = FamilyMember<HeroSoulSaleBase, H>;
using sellsoulnerith = HeroSoulSale<Nerith>;
using sellsoulseffa = HeroSoulSale<Seffa>;
using sellsoulilvane = HeroSoulSale<Ilvane>;
using sellsoulwendral = HeroSoulSale<Wendral>;
using sellsoulvardun = HeroSoulSale<Vardun>;
using sellsoulpimsy = HeroSoulSale<Pimsy>;
using sellsoulhalvra = HeroSoulSale<Halvra>;
using sellsoulcorvel = HeroSoulSale<Corvel>;
using sellsoultindra = HeroSoulSale<Tindra>;
using sellsoulorlith = HeroSoulSale<Orlith>;
using sellsoulbressa = HeroSoulSale<Bressa>;

using HeroesComponents =
    TypeList<
    molitwaone, molitwatwo, molitwathree, molitwafo,
    lvlupnerith, lvlupseffa, lvlupilvane, lvlupwendral, lvlupvardun, lvluppimsy, lvluphalvra,
    lvlupcorvel, lvluptindra, lvluporlith, lvlupbressa,
    barnerithup, barseffaup, barilvaneup, barwendralup, barvardunup, barpimsy, barhalvra,
    Barcorvel, bartindra, barorlith, barbressa,
    sellsoulnerith, sellsoulseffa, sellsoulilvane, sellsoulwendral, sellsoulvardun, sellsoulpimsy,
    sellsoulhalvra, sellsoulcorvel, sellsoultindra, sellsoulorlith, sellsoulbressa>;

}  // namespace quir
