// Label texts built without heap allocation: the step rewrites labels every physics step, and
// a step that changes nothing must not allocate.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quir {

class TextBuf {
 public:
  static constexpr size_t kCapacity = 240;
  TextBuf() = default;
  explicit TextBuf(std::string_view s) { add(s); }
  TextBuf& add(std::string_view s);
  TextBuf& add(const char* s) { return add(std::string_view(s)); }
  TextBuf& add(int64_t v);  // decimal text
  TextBuf& add(int32_t v) { return add(static_cast<int64_t>(v)); }
  std::string_view view() const { return {buf_.data(), len_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT: a label text is a view

 private:
  std::array<char, kCapacity> buf_;  // only the first len_ bytes are ever read
  size_t len_ = 0;
};

// Decimal text: plain integer digits, a leading minus for negatives, no group separators.
TextBuf decimal(int64_t v);
// Money form: 15000..999999 as thousands followed by "K", otherwise the decimal text.
TextBuf moneyForm(int32_t v);
// Hit-point form: 100000 and more as thousands followed by "K HP", otherwise the number and " HP".
TextBuf hpForm(int32_t v);
// Whole-second text of a timer: rounded half to even, an integral value without a decimal point
// (7, not 7.0), a negative zero as 0.
TextBuf wholeSeconds(float t);
// Shortest text of a float that reads back to the same float, written plainly unless the
// exponent form is shorter ("0.02", "1500", "10", "1e+30").
TextBuf floatText(float f);

}  // namespace quir
