// Prayers two, three and four: one component each, the same press over its own table of four
// heroes (rows one and four rare, rows two and three common).
#pragma once
#include <array>

#include "core/component.hpp"
#include "heroes/components.hpp"

namespace quir {

class PrayerButton : public Component {
 public:
  int32_t randommol = 0;  // the last roll; 0 once a hero is won
  Obj tavikwendral, wendral1, wendral2, wendral3, wendral4;
  // Result objects, named per prayer in kPrayerNames.
  Obj rareWon, rareUnlocked, firstCommonWon, secondCommonWon, topWon, topUnlocked;

  void OnClick();

 protected:
  PrayerButton(World& w, int prayer) : Component(w), prayer_(prayer) {}

 private:
  int prayer_;  // 0, 1, 2 for prayers two, three, four
};

template <int P>
class Prayer final : public PrayerButton {
 public:
  explicit Prayer(World& w) : PrayerButton(w, P) {}
};

struct PrayerNames {
  std::string_view component, rareWon, rareUnlocked, firstCommonWon, secondCommonWon, topWon,
      topUnlocked;
};
inline constexpr std::array<PrayerNames, 3> kPrayerNames{{
    {"molitwatwo", "wipalhalvra", "preshalvra", "wipalseffa", "wipalilvane", "wpipalpimsy",
     "prespimsy"},
    {"molitwathree", "wipaltindra", "prestindra", "wipalwendral", "wipalnerith", "wipalcorvel",
     "prescorvel"},
    {"molitwafo", "wipalbressa", "presbressa", "wipalseffa", "wipalnerith", "wipalorlith",
     "presorlith"},
}};

template <int P>
struct Describe<Prayer<P>> : DescribeBase<Prayer<P>> {
  using Self = Prayer<P>;
  static constexpr const PrayerNames& n = kPrayerNames[P];
  static constexpr std::string_view name = n.component;
  static constexpr std::array fields{field<Self>("randommol", &Self::randommol)};
  static constexpr std::array refs{
      ref<Self>("tavikwendral", &Self::tavikwendral), ref<Self>("wendral1", &Self::wendral1),
      ref<Self>("wendral2", &Self::wendral2),         ref<Self>("wendral3", &Self::wendral3),
      ref<Self>("wendral4", &Self::wendral4),         ref<Self>(n.rareWon, &Self::rareWon),
      ref<Self>(n.rareUnlocked, &Self::rareUnlocked),
      ref<Self>(n.firstCommonWon, &Self::firstCommonWon),
      ref<Self>(n.secondCommonWon, &Self::secondCommonWon), ref<Self>(n.topWon, &Self::topWon),
      ref<Self>(n.topUnlocked, &Self::topUnlocked)};
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
