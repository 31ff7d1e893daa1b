// The achievement panel: a prayer line and a hero line of four tiers each. A tier's claim pays
// 5 crystals once the line's running total reaches its target, and opens the next tier.
#pragma once
#include <array>

#include "core/component.hpp"
#include "progress/components.hpp"

namespace quir {

class ac1 : public Component {
 public:
  using Component::Component;

  int32_t getachivka = 0;  // kept in the record; no rule reads it
  int32_t ach1prisiw = 0;  // prayers made (the prayers add 1 each)
  int32_t stadiyach1 = 1, stadiyach2 = 0, stadiyach3 = 0, stadiyach4 = 0;
  int32_t stadiyakonec = 0;
  int32_t stadiyach12 = 1, stadiyach22 = 0, stadiyach32 = 0, stadiyach42 = 0;
  int32_t stadiyakonec2 = 0;
  int32_t ach2hero = 1;  // heroes collected: the first one is the player's own
  int32_t sdelanoprisiwow = 0;  // kept in the record; no rule reads it
  // One per hero source, raised when that source has been counted.
  int32_t check4 = 0, check2 = 0, check3 = 0, check5 = 0, check6 = 0, check7 = 0, check8 = 0,
          check9 = 0, check10 = 0;

  Obj achiev1but1, achiev1but2, achiev1but3, achiev1but4;
  Obj achiev2but1, achiev2but2, achiev2but3, achiev2but4;
  Obj ach1sdelanotext, ach2sdelanotext;
  Obj achievpoluchsnak1, achievpoluchsnak2;
  Obj obssnak;  // one badge for both lines
  Obj skolkosdelattext, skolkosdelattext2;
  Obj galkasabrat1, galkasabrat2;
  Obj itogtext, itogtext2;

  void step();

 private:
  void countHeroes();
  void refreshLine(int line);
};

template <>
struct Describe<ac1> : DescribeBase<ac1> {
  static constexpr std::string_view name = "ac1";
  static constexpr auto record = makeRecord<Self>(
      "DOO", "DOOave", QF(getachivka), QF(ach1prisiw), QF(stadiyach1), QF(stadiyach2),
      QF(stadiyach3), QF(stadiyach4), QF(stadiyakonec), QF(stadiyach12), QF(stadiyach22),
      QF(stadiyach32), QF(stadiyach42), QF(stadiyakonec2), QF(ach2hero), QF(sdelanoprisiwow),
      QF(check4), QF(check2), QF(check3), QF(check5), QF(check6), QF(check7), QF(check8),
      QF(check9), QF(check10));
  static constexpr std::array refs{
      QR(achiev1but1),       QR(achiev1but2),       QR(achiev1but3),        QR(achiev1but4),
      QR(achiev2but1),       QR(achiev2but2),       QR(achiev2but3),        QR(achiev2but4),
      QR(ach1sdelanotext),   QR(ach2sdelanotext),   QR(achievpoluchsnak1),  QR(achievpoluchsnak2),
      QR(obssnak),           QR(skolkosdelattext),  QR(skolkosdelattext2),  QR(galkasabrat1),
      QR(galkasabrat2),      QR(itogtext),          QR(itogtext2)};
};

// Has no behaviour of its own.
class ac2 : public Component {
 public:
  using Component::Component;
};

template <>
struct Describe<ac2> : DescribeBase<ac2> {
  static constexpr std::string_view name = "ac2";
};

namespace achievements {
inline constexpr int kLines = 2, kTiers = 4;
// The claim buttons, line by line (prayers, heroes), tier by tier.
inline constexpr std::string_view kClaimNames[kLines][kTiers] = {
    {"getac1", "getac12", "getac13", "getac14"},
    {"getac2", "getac22", "getac32", "getac42"},
};
void claim(World& w, int line, int tier);
}  // namespace achievements

template <int Line, int Tier>
class AchievementClaim : public Component {
  static_assert(Line >= 0 && Line < achievements::kLines && Tier >= 0 &&
                Tier < achievements::kTiers);

 public:
  using Component::Component;
  void OnClick() { achievements::claim(hub, Line, Tier); }
};

template <int Line, int Tier>
struct Describe<AchievementClaim<Line, Tier>> : DescribeBase<AchievementClaim<Line, Tier>> {
  using Self = AchievementClaim<Line, Tier>;
  static constexpr std::string_view name = achievements::kClaimNames[Line][Tier];
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
