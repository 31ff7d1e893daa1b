// The eight premium heroes, each owned once: the seven rare heroes of the roster and Torvash, who
// has no levels. Whether each is owned, whether its damage bonus was paid, and the warning shown
// while it is not owned. molitwaone keeps them; Game's record and labels still name them
// (`premium`…`premium8`, `poluchilgiveprem`…, `predupr<hero>`), as stores already written have it.
#pragma once
#include <array>
#include <cstdint>

#include "platform/scene.hpp"

namespace quir {

class World;

enum PremiumHero : int { PremiumVardun, PremiumPimsy, PremiumHalvra, PremiumCorvel,
                         PremiumTindra, PremiumOrlith, PremiumBressa, PremiumTorvash,
                         kPremiumHeroCount };

struct PremiumHeroes {
  std::array<int32_t, kPremiumHeroCount> owned{};
  std::array<int32_t, kPremiumHeroCount> bonusPaid{};
  std::array<Obj, kPremiumHeroCount> warning;
};

PremiumHeroes& premiumHeroes(World& w);
inline int32_t& premiumOwned(World& w, PremiumHero h) { return premiumHeroes(w).owned[h]; }

}  // namespace quir
