// The game's one source of chance. Rules ask for a uniform integer from A to B inclusive; the
// platform's range excludes its upper bound, and that conversion happens here only.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace quir {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // Uniform integer in a..b inclusive (a rule's "from A to B").
  int32_t range(int32_t a, int32_t b) { return platformRange(a, b + 1); }

  // Forced values for scripted runs: the next draws return these, in order.
  void force(int64_t v) { forced_.push_back(v); }
  size_t forcedLeft() const { return forced_.size(); }
  // A forced value outside its draw's range: the draw returns the range's low end instead, and
  // the problem waits here for the runner to report.
  bool takeError(std::string& message);
  // The same state: the same draws to come.
  bool operator==(const Random&) const = default;

 private:
  int32_t platformRange(int32_t lo, int32_t hiExclusive);
  uint64_t next();
  uint64_t s_[4]{};
  std::deque<int64_t> forced_;
  std::string error_;
};

}  // namespace quir
