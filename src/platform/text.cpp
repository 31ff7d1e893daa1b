#include "platform/text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quir {

TextBuf& TextBuf::add(std::string_view s) {
  const size_t n = std::min(s.size(), kCapacity - len_);
  if (n != 0) std::memcpy(buf_.data() + len_, s.data(), n);  // an empty view may hold no pointer
  len_ += n;
  return *this;
}

TextBuf& TextBuf::add(int64_t v) {
  char out[24];
  char* p = out + sizeof out;
  uint64_t u = v < 0 ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *--p = '-';
  return add(std::string_view(p, static_cast<size_t>(out + sizeof out - p)));
}

TextBuf decimal(int64_t v) {
  TextBuf t;
  t.add(v);
  return t;
}

TextBuf moneyForm(int32_t v) {
  TextBuf t;
  if (v >= 15000 && v <= 999999)
    t.add(v / 1000).add("K");
  else
    t.add(v);
  return t;
}

TextBuf hpForm(int32_t v) {
  TextBuf t;
  if (v >= 100000)
    t.add(v / 1000).add("K HP");
  else
    t.add(v).add(" HP");
  return t;
}

TextBuf floatText(float f) {
  if (std::isnan(f)) return TextBuf("NaN");
  if (std::isinf(f)) return TextBuf(f > 0 ? "Infinity" : "-Infinity");
  if (f == 0.0f) return TextBuf("0");
  char out[40];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(out, sizeof out, "%.*g", precision, static_cast<double>(f));
    if (std::strtof(out, nullptr) == f) break;
  }
  return TextBuf(out);
}

TextBuf wholeSeconds(float t) {
  if (!std::isfinite(t)) return floatText(t);
  // nearbyint rounds in the default mode: to nearest, an exact half to the even neighbour.
  const float r = std::nearbyint(t);
  if (r == 0.0f) return TextBuf("0");
  if (std::fabs(r) < 1e15f) return decimal(static_cast<int64_t>(r));
  return floatText(r);
}

}  // namespace quir
