/*
 * Turns a 64-bit seed into a repeatable run of integer draws, in which queued values can stand in
 * for generated ones. Seeding fills the four state words; a ranged draw takes a queued value first
 * and steps the generator only when none is left, so forced draws leave the state as it was.
 */
#include "platform/random.hpp"

namespace quir {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {  // xoshiro256**
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int32_t Random::platformRange(int32_t lo, int32_t hiExclusive) {
  // An empty range uses up neither a forced value nor a generator step.
  if (hiExclusive <= lo) return lo;
  const int64_t hi = int64_t{hiExclusive} - 1;
  if (!forced_.empty()) {
    const int64_t v = forced_.front();
    forced_.pop_front();
    if (v < lo || v > hi) {
      // The first message stays until it is taken.
      if (error_.empty())
        error_ = "forced value " + std::to_string(v) + " is outside the draw " +
                 std::to_string(lo) + ".." + std::to_string(hi);
      return lo;
    }
    return static_cast<int32_t>(v);
  }
  const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For 1 to 6 the span is 6, and the top four 64-bit values are drawn again.
  uint64_t r = next();
  while (r >= limit) r = next();
  return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}

bool Random::takeError(std::string& message) {
  if (error_.empty()) return false;
  message = std::move(error_);
  error_.clear();
  return true;
}

}  // namespace quir
