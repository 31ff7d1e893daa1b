#include "platform/text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quir {

TextBuf& TextBuf::add(std::string_view s) {
  const size_t n = std::min(s.size(), kCapacity - len_);
  if (n == 0) return *this;  // an empty view may hold no pointer at all
  std::memcpy(buf_.data() + len_, s.data(), n);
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
  // The fewest significant digits that read back to the same float, in exponent form first.
  char sci[40];
  int digits = 1;
  for (; digits <= 9; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(f));
    if (std::strtof(sci, nullptr) == f) break;
  }
  // The same digits written out plainly (1500, 0.02); the shorter form wins, a tie goes plain.
  const char* p = sci;
  TextBuf plain;
  if (*p == '-') plain.add("-"), ++p;
  char mantissa[12];
  size_t n = 0;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa[n++] = *p;
  const int exp = std::atoi(p + 1);
  const std::string_view m(mantissa, n);
  if (exp < 0) {
    plain.add("0.");
    for (int i = -1; i > exp; --i) plain.add("0");
    plain.add(m);
  } else if (static_cast<size_t>(exp) + 1 >= n) {
    plain.add(m);
    for (size_t i = n; i < static_cast<size_t>(exp) + 1; ++i) plain.add("0");
  } else {
    plain.add(m.substr(0, exp + 1)).add(".").add(m.substr(exp + 1));
  }
  return plain.view().size() <= std::strlen(sci) ? plain : TextBuf(sci);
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
