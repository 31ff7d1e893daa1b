// The four reward letters: each pays its crystals once and then leaves the screen. Letter one
// comes on screen at level 2; the others are brought on screen by the story display.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "core/components.hpp"

namespace quir {

// Whether a letter is claimed is the story's flag (letterClaimed).
struct LetterRow {
  std::string_view component;
  int32_t crystals;
  bool showsAtLevelTwo;  // the others wait for the story display
};

inline constexpr std::array<LetterRow, 4> kLetters{{
    {"messone", 10, true},
    {"messtwo", 10, false},
    {"messthree", 12, false},
    {"messfo", 5, false},
}};

class LetterBase : public Component {
 public:
  Obj samopismo;    // the letter on screen
  Obj wnutripisma;  // the opened letter
  void OnClick();
  void step() {
    if (kLetters[static_cast<size_t>(row_)].showsAtLevelTwo) showAtLevelTwo();
  }

 protected:
  LetterBase(World& w, int row) : Component(w), row_(row) {}

 private:
  void showAtLevelTwo();
  int row_;
};

template <int N>
struct Describe<Letter<N>> : DescribeBase<Letter<N>> {
  using Self = Letter<N>;
  static constexpr std::string_view name = kLetters[N].component;
  static constexpr std::array refs{QR(samopismo), QR(wnutripisma)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
