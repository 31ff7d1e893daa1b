// The fourteen skin selectors changs1 .. changs14: selector N puts skin N in use and moves the
// marks: the selected mark on skin N, the owned mark on every other owned skin.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "skins/components.hpp"

namespace quir {

// Also the upper bound skinOwned() lets through to the closet, so it must equal kFirstClosetSkin +
// kClosetSkins - 1 (6 + 9 - 1 = 14). Raised to 15 alone, skin 15 would index slot 9 of nine.
inline constexpr int kSkinCount = 14;

// Each selector holds its own handles to both marks of all the skins, because a press on one skin
// also changes the others' marks.
class SkinSelectorBase : public Component {
 public:
  // Per skin k: galkaKskina (selected) and blackgalkaKskina (owned, not in use).
  Obj galka1skina, galka2skina, galka3skina, galka4skina, galka5skina, galka6skina, galka7skina,
      galka8skina, galka9skina, galka10skina, galka11skina, galka12skina, galka13skina,
      galka14skina;
  Obj blackgalka1skina, blackgalka2skina, blackgalka3skina, blackgalka4skina, blackgalka5skina,
      blackgalka6skina, blackgalka7skina, blackgalka8skina, blackgalka9skina, blackgalka10skina,
      blackgalka11skina, blackgalka12skina, blackgalka13skina, blackgalka14skina;

  void setup();
  void OnClick();

 protected:
  SkinSelectorBase(World& w, int skin) : Component(w), skin_(skin) {}

 private:
  void markSelection();
  // Used unchecked as row skin_ - 1 of kSkinMarks, so 0 or 15 would read outside the table.
  int skin_;  // 1 to 14
};


// Ties a skin's two marks to their scene names. Pointers to members let one table serve every
// selector, each applying it to its own handles.
struct SkinMarks {
  Obj SkinSelectorBase::*selected;
  Obj SkinSelectorBase::*owned;
  std::string_view selectedName, ownedName;
};
// For k = 3, ## pastes the members galka3skina and blackgalka3skina, and # spells the same names
// as text, so member and name cannot drift apart.
#define QUIR_SKIN_MARKS(k)                                                          \
  SkinMarks {                                                                       \
    &SkinSelectorBase::galka##k##skina, &SkinSelectorBase::blackgalka##k##skina,    \
        "galka" #k "skina", "blackgalka" #k "skina"                                 \
  }
inline constexpr std::array<SkinMarks, kSkinCount> kSkinMarks{
    QUIR_SKIN_MARKS(1),  QUIR_SKIN_MARKS(2),  QUIR_SKIN_MARKS(3),  QUIR_SKIN_MARKS(4),
    QUIR_SKIN_MARKS(5),  QUIR_SKIN_MARKS(6),  QUIR_SKIN_MARKS(7),  QUIR_SKIN_MARKS(8),
    QUIR_SKIN_MARKS(9),  QUIR_SKIN_MARKS(10), QUIR_SKIN_MARKS(11), QUIR_SKIN_MARKS(12),
    QUIR_SKIN_MARKS(13), QUIR_SKIN_MARKS(14)};
#undef QUIR_SKIN_MARKS

inline constexpr std::array<std::string_view, kSkinCount> kSkinSelectorNames{
    "changs1", "changs2",  "changs3",  "changs4",  "changs5",  "changs6",  "changs7",
    "changs8", "changs9",  "changs10", "changs11", "changs12", "changs13", "changs14"};

// Lays row k out as a pair, selected at 2k and owned at 2k + 1: skin 3 is row 2 and fills slots 4
// and 5.
template <class Self>
constexpr std::array<Ref<Self>, 2 * kSkinCount> skinMarkRefs() {
  std::array<Ref<Self>, 2 * kSkinCount> out{};
  for (size_t k = 0; k < kSkinMarks.size(); ++k) {
    out[2 * k] = ref<Self>(kSkinMarks[k].selectedName, kSkinMarks[k].selected);
    out[2 * k + 1] = ref<Self>(kSkinMarks[k].ownedName, kSkinMarks[k].owned);
  }
  return out;
}

template <int N>
struct Describe<SkinSelector<N>> : DescribeBase<SkinSelector<N>> {
  using Self = SkinSelector<N>;
  static constexpr std::string_view name = kSkinSelectorNames[N - 1];
  static constexpr auto refs = skinMarkRefs<Self>();
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
