// What core asks of the subsystems above it. Core declares each call here and the subsystem that
// holds the state defines it in its own upcalls.cpp, so nothing in core includes a subsystem's
// header; a call no subsystem defines fails at link time.
#pragma once
#include <cstdint>
#include <string_view>

namespace quir {

class Game;
class Obj;
class World;

// What owning a premium hero, a hat, a pod or a premium skin brings, run inside Game's step at
// its place there (heroes/, equipment/, skins/ grants.cpp).
void grantPremiumHeroes(Game& g, World& w);
void grantHatsAndPods(Game& g, World& w);
void grantPremiumSkins(Game& g, World& w);

// heroes: the premium heroes owned, whether each one's damage bonus was paid and its warning are
// kept by the roster; Game's record and labels name them (hero 1 to 8: Vardun, Pimsy, Halvra,
// Corvel, Tindra, Orlith, Bressa, Torvash).
int32_t& premiumHeroOwned(World& w, int hero);
int32_t& premiumHeroBonusPaid(World& w, int hero);
Obj& premiumHeroWarning(World& w, int hero);

// heroes (the roster)
void payMiniBossToken(World& w);

// progress (the story)
void countKillForStory(World& w);  // the quests that count kills
void rollStoryFinds(World& w, Game& g);  // the three chance finds of the story, each once
int32_t& letterClaimed(World& w, int letter);
void countEnergyFind(World& w);
int32_t& tutorialFinished(World& w);

// bosses
void payLevelBossEnergy(World& w);

// equipment: the hats and pods owned, whether each one's bonus was paid and its lock are kept by
// the wardrobes; Game's record and labels name them (kind 1 to 6).
int32_t& hatOwned(World& w, int kind);
int32_t& hatBonusPaid(World& w, int kind);
Obj& hatLock(World& w, int kind);
int32_t& podOwned(World& w, int kind);
int32_t& podBonusPaid(World& w, int kind);
Obj& podLock(World& w, int kind);

// skins: skins 6 to 14 owned and the premium heroes' skin tiles are kept by the skins' closet;
// Game's record and labels name them (skin 6 to 14; premium hero 1 to 8, as above).
bool thirdSkinWorn(World& w);
int32_t& skinOwnedFlag(World& w, int skin);
Obj& premiumSkinOffer(World& w, int hero);
Obj& premiumSkinMark(World& w, int hero);

// shop
void endFirstWeaponTutorial(World& w);
int32_t firstPassiveAbilityLevel(World& w);
// The weapon items keep their prices and labels, and the shop's table their stored and scene
// names; Game's record and labels have them where the old layout put them (item n counts from 1,
// in the shop's order). The repair and the names run at their places in Game's step.
int32_t& weaponPrice(World& w, int item);
Obj& weaponPriceLabel(World& w, int item);
Obj& weaponNameLabel(World& w, int item);
std::string_view weaponPriceName(int item);
std::string_view weaponPriceLabelName(int item);
std::string_view weaponNameLabelName(int item);
void repairWeaponPrices(World& w);  // the prices an older record lacks, back to the first
void writeWeaponNames(World& w, bool russian);

}  // namespace quir
