// The four reward letters: each pays its crystals once and then leaves the screen. Letter one
// comes on screen at level 2; the others are brought on screen by the story display.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/components.hpp"

namespace quir {

// Whether a letter is claimed is the story's flag (letterClaimed).
struct LetterRow {
  std::string_view component;
  int32_t crystals;
};

inline constexpr std::array<LetterRow, 4> kLetters{{
    {"messone", 10},
    {"messtwo", 10},
    {"messthree", 12},
    {"messfo", 5},
}};

template <int N>
class Letter : public Component {
 public:
  using Component::Component;
  Obj samopismo;    // the letter on screen
  Obj wnutripisma;  // the opened letter
  void OnClick();
  void step()
    requires(N == 0)
  {
    showAtLevelTwo();
  }

 private:
  void showAtLevelTwo();
};

template <int N>
struct Describe<Letter<N>> : DescribeBase<Letter<N>> {
  using Self = Letter<N>;
  static constexpr std::string_view name = kLetters[N].component;
  static constexpr std::array refs{QR(samopismo), QR(wnutripisma)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
