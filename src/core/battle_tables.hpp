// The numbers of the enemy cycle: the hit-point multiplier by level band, and safe access to the
// scene's enemy, mini-boss and chapter-picture arrays.
#pragma once
#include <array>
#include <cstdint>

#include "platform/scene.hpp"

namespace quir {

// A band starts at `from` and runs up to the next band's start; the last one has no end.
struct HpBand {
  int32_t from;
  int32_t m;
};
inline constexpr std::array<HpBand, 52> kHpBands{{
    {1, 7},       {10, 9},      {20, 12},     {30, 14},     {40, 19},     {80, 24},
    {100, 30},    {110, 34},    {120, 36},    {130, 38},    {140, 39},    {150, 42},
    {160, 46},    {200, 50},    {250, 52},    {300, 55},    {350, 57},    {400, 60},
    {450, 66},    {500, 70},    {600, 74},    {650, 78},    {700, 82},    {750, 84},
    {800, 87},    {850, 89},    {900, 92},    {950, 95},    {1000, 99},   {1050, 102},
    {1100, 105},  {1150, 108},  {1200, 110},  {1250, 115},  {1300, 119},  {1350, 123},
    {1400, 128},  {1450, 133},  {1500, 137},  {1550, 140},  {1600, 143},  {1650, 147},
    {1700, 150},  {1750, 153},  {1800, 157},  {1850, 160},  {1900, 163},  {1950, 161},
    {2000, 166},  {2050, 169},  {2100, 173},  {2150, 177},
}};

constexpr bool bandsAscend() {
  for (size_t i = 1; i < kHpBands.size(); ++i)
    if (kHpBands[i].from <= kHpBands[i - 1].from) return false;
  return true;
}
static_assert(bandsAscend());

// The multiplier m of a new enemy's hit points (level x m); 0 below level 1, where no new hit
// points are set.
constexpr int32_t hpMultiplier(int32_t level) {
  int32_t m = 0;
  for (const HpBand& b : kHpBands)
    if (level >= b.from) m = b.m;
  return m;
}

// A stored or foreign index brought into an array of n entries the way the cycle wraps
// (non-negative remainder); 0 for an empty array.
constexpr int32_t wrapIndex(int32_t i, size_t n) {
  if (n == 0) return 0;
  const int64_t len = static_cast<int64_t>(n);
  int64_t r = int64_t{i} % len;
  if (r < 0) r += len;
  return static_cast<int32_t>(r);
}

// The entry i of a scene array, or an unbound object (which ignores everything) outside it.
inline const Obj& entry(const ObjArray& a, int32_t i) {
  static const Obj none;
  return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : none;
}

// The index after i in an array of n entries, back to 0 after the last.
constexpr int32_t nextIndex(int32_t i, size_t n) {
  return int64_t{i} < static_cast<int64_t>(n) - 1 ? i + 1 : 0;
}

}  // namespace quir
