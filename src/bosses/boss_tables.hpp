// What a regular boss costs, how much health it gets and what its kill pays, by difficulty
// (bossslos.slos: 0 normal, 1 hard). Any other difficulty value has no row: starts, resets and
// kill rewards then do nothing.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace quir {

struct BossRow {
  int32_t fullHealth;
  int32_t startCost;  // boss energy
  int32_t killCrystals;
};

// Boss 1 (clickboss1) and boss 2 (clickboss2), each normal then hard.
inline constexpr std::array<std::array<BossRow, 2>, 2> kRegularBosses{{
    {{{10000, 1, 2}, {200000, 2, 8}}},
    {{{50000, 1, 3}, {310000, 2, 9}}},
}};

inline constexpr int32_t kDragonHealth = 6500000;
inline constexpr int32_t kDragonGems = 10;

inline constexpr std::optional<BossRow> bossRow(int boss, int32_t slos) {
  if (slos != 0 && slos != 1) return std::nullopt;
  return kRegularBosses[boss][slos];
}

}  // namespace quir
