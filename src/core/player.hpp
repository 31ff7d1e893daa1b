// The player's counters: currencies, damage, levels and every other number the components read
// and write. Game, the component of the battle (core/game.hpp), holds them; a component that needs
// only the numbers reaches them through player(hub) and this header, not Game's.
#pragma once
#include <cstdint>

#include "core/describe.hpp"
#include "core/upcalls.hpp"

namespace quir {

class World;

// Counters with their initial values: the saved ones in the order of the record "SV", then the
// ones that start again after a restart. These lists declare them and feed Describe<Game>; a
// K entry is kept by the subsystem that rules it (the hats and pods by the wardrobes, the
// premium heroes by the roster, skins 6 to 14 by the skins' closet) and only named here, where
// the record's layout has it; a W entry is kept and named by it (the weapon prices, by the
// shop's table).
#define QUIR_GAME_SAVED(X, K, W)                                                               \
  X(score, 5) X(money, 0) X(damage, 1) X(level, 1) X(tek_lvl, 1) X(exp, 0) X(crystall, 0)      \
  X(killstat, 0) X(needexp, 250) X(onebuy, 0) K(premium, premiumHeroOwned, 1)                  \
  K(premium2, premiumHeroOwned, 2) X(language, 3) X(achonea, 0) X(achoneb, 0) X(achonec, 0)    \
  X(bchonea, 0) X(bchoneb, 0) X(bchonec, 0) X(cchonea, 0) X(cchoneb, 0) X(cchonec, 0)          \
  X(dchonea, 0) X(dchoneb, 0) X(dchonec, 0) X(echonea, 0) X(fchonea, 0) X(fchoneb, 0)          \
  X(fchonec, 0) X(currentfonik, 0) X(nullobj, 0) X(minibossactive, 0) X(currentminiboss, 0)    \
  X(minibosshp, 0) X(minibosscount, 0) X(bolt, 0) X(bones, 0) X(shemchug, 0) X(animscore, 1)   \
  X(craftreserve, 0) X(elixircount, 0) X(casinowincount, 0) X(sotka, 100) X(glawa, 1)          \
  X(okactive, 0) X(languagescount, 1) X(prowerkapremium, 0) X(five, 5) X(ten, 10)              \
  K(skin6active, skinOwnedFlag, 6) X(man, 0) K(hat1active, hatOwned, 1)                        \
  K(hat2active, hatOwned, 2) K(hat3active, hatOwned, 3) K(hat4active, hatOwned, 4)             \
  K(hat5active, hatOwned, 5) K(hat6active, hatOwned, 6) K(hat1pr, hatBonusPaid, 1)             \
  K(hat2pr, hatBonusPaid, 2) K(hat3pr, hatBonusPaid, 3) K(hat4pr, hatBonusPaid, 4)             \
  K(hat5pr, hatBonusPaid, 5) K(hat6pr, hatBonusPaid, 6) X(superudardamage, 5)                  \
  X(moneylopata, 5) X(lvlexp, 1) X(expend, 25) W(weaponPrice, 1) X(edinica, 1)                 \
  W(weaponPrice, 2) W(weaponPrice, 3) W(weaponPrice, 4) W(weaponPrice, 5) W(weaponPrice, 6)    \
  W(weaponPrice, 7) W(weaponPrice, 8) W(weaponPrice, 9) W(weaponPrice, 10) X(odinn, 1)         \
  X(chest_ob, 0) X(chest_elite, 0) X(timeSTartdoublegold, 0) X(goldschet123, 0)                \
  X(doubleschetone, 0) X(craftitemone, 0) X(craftitemtwo, 0) X(skin_number, 1) X(threeh, 3)    \
  X(battlewhod, 0) W(weaponPrice, 15) W(weaponPrice, 16) W(weaponPrice, 17)                    \
  W(weaponPrice, 18) W(weaponPrice, 19) K(pod1active, podOwned, 1)                             \
  K(pod1pr, podBonusPaid, 1) K(pod2active, podOwned, 2) K(pod2pr, podBonusPaid, 2)             \
  K(pod3active, podOwned, 3) K(pod3pr, podBonusPaid, 3) K(pod4active, podOwned, 4)             \
  K(pod4pr, podBonusPaid, 4) K(pod5active, podOwned, 5) K(pod5pr, podBonusPaid, 5)             \
  K(pod6active, podOwned, 6) K(pod6pr, podBonusPaid, 6) K(skin7active, skinOwnedFlag, 7)       \
  K(poluchilgiveprem, premiumHeroBonusPaid, 1) K(poluchilgiveprem2, premiumHeroBonusPaid, 2)   \
  K(skin8active, skinOwnedFlag, 8) K(premium3, premiumHeroOwned, 3)                            \
  K(poluchilgiveprem3, premiumHeroBonusPaid, 3)                                                \
  K(poluchilgiveprem4, premiumHeroBonusPaid, 4) K(skin9active, skinOwnedFlag, 9)               \
  K(premium4, premiumHeroOwned, 4) K(poluchilgiveprem5, premiumHeroBonusPaid, 5)               \
  K(skin10active, skinOwnedFlag, 10) K(premium5, premiumHeroOwned, 5)                          \
  K(skin11active, skinOwnedFlag, 11) K(poluchilgiveprem6, premiumHeroBonusPaid, 6)             \
  K(skin12active, skinOwnedFlag, 12) K(premium6, premiumHeroOwned, 6)                          \
  K(poluchilgiveprem7, premiumHeroBonusPaid, 7) K(skin13active, skinOwnedFlag, 13)             \
  K(premium7, premiumHeroOwned, 7) K(poluchilgiveprem8, premiumHeroBonusPaid, 8)               \
  K(skin14active, skinOwnedFlag, 14) K(premium8, premiumHeroOwned, 8) X(langCheck, 0)
#define QUIR_GAME_UNSAVED(X, K, W)                                                             \
  X(currentMonster, 0) X(afkcheker, 0) X(randomkrit, 0) X(randombolt, 0) X(randombones, 0)     \
  X(randomshemchug, 0) X(randomexp, 0) X(randomtavik, 0) W(weaponPrice, 11)                    \
  W(weaponPrice, 12) W(weaponPrice, 13) W(weaponPrice, 14) X(currentlevelkrugi, 0)

struct Player {
  QUIR_GAME_SAVED(QUIR_COUNTER, QUIR_KEPT_ELSEWHERE, QUIR_NAMED_ELSEWHERE)
  QUIR_GAME_UNSAVED(QUIR_COUNTER, QUIR_KEPT_ELSEWHERE, QUIR_NAMED_ELSEWHERE)
};

Player& player(World& w);

}  // namespace quir
