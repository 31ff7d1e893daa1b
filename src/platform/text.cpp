#include "platform/text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quir {

TextBuf& TextBuf::add(std::string_view s) {
  const size_t n = std::min(s.size(), kCapacity - len_);
  std::memcpy(buf_.data() + len_, s.data(), n);
  len_ += n;
  return *this;
}

TextBuf& TextBuf::add(int64_t v) {
  char tmp[24];
  size_t n = 0;
  uint64_t u = v < 0 ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
  do {
    tmp[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) tmp[n++] = '-';
  char out[24];
  for (size_t i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
  return add(std::string_view(out, n));
}

TextBuf decimal(int64_t v) { return TextBuf().add(v); }

TextBuf moneyForm(int32_t v) {
  if (v >= 15000 && v <= 999999) return TextBuf().add(v / 1000).add("K");
  return decimal(v);
}

TextBuf hpForm(int32_t v) {
  if (v >= 100000) return TextBuf().add(v / 1000).add("K HP");
  return TextBuf().add(v).add(" HP");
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
