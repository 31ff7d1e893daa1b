// Saturating counter arithmetic: currencies, prices, hit points and damage clamp at the 32-bit
// limits instead of wrapping (signed overflow is undefined in C++).
#pragma once
#include <cstdint>
#include <limits>

namespace quir::sat {

constexpr int32_t clamp(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}
constexpr int32_t add(int32_t a, int64_t b) {
  // b may itself be a saturated product; clamp it before adding so the sum cannot overflow.
  const int64_t bb = b < -(int64_t{1} << 40) ? -(int64_t{1} << 40)
                     : (b > (int64_t{1} << 40) ? (int64_t{1} << 40) : b);
  return clamp(int64_t{a} + bb);
}
constexpr int32_t sub(int32_t a, int64_t b) { return add(a, b == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -b); }
constexpr int32_t mul(int32_t a, int64_t b) {
  const int64_t bb = b < -(int64_t{1} << 31) ? -(int64_t{1} << 31)
                     : (b > (int64_t{1} << 31) ? (int64_t{1} << 31) : b);
  return clamp(int64_t{a} * bb);
}

// In-place forms for the common "counter += amount" of the rules.
constexpr void addTo(int32_t& x, int64_t b) { x = add(x, b); }
constexpr void subFrom(int32_t& x, int64_t b) { x = sub(x, b); }
constexpr void mulBy(int32_t& x, int64_t b) { x = mul(x, b); }

}  // namespace quir::sat
