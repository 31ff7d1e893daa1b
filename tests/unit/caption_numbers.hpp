// The whole numbers a caption states, in order: what the caption tests hold against the rules'
// tables.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace quir {

inline std::vector<int64_t> numbersIn(std::string_view s) {
  std::vector<int64_t> out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] < '0' || s[i] > '9') {
      ++i;
      continue;
    }
    int64_t n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i] - '0');
    out.push_back(n);
  }
  return out;
}

}  // namespace quir
