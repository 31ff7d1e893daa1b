// The three actions of every levelled hero, each its own component on the hero's panel: the
// level-up (masks and mushrooms), the ascension past levels 20 and 40 (souls and vella) and the
// soul sale (a soul for crystals). Written once; HeroId picks the hero's row of kHeroes.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "heroes/components.hpp"
#include "heroes/roster.hpp"

namespace quir {

class HeroLevelUpBase : public Component {
 public:
  Obj lvltext;      // "Lv. L / 20", named per hero (nerithlvltext ...)
  Obj nerithlvlup;  // the level-up control of levels 1 to 20

  void step();
  void OnClick();

 protected:
  HeroLevelUpBase(World& w, int h) : Component(w), hero_(static_cast<HeroId>(h)) {}

 private:
  HeroId hero_;
};

class HeroAscensionBase : public Component {
 public:
  Obj nerithnewlvl;    // "Lv. L / 40", then "/ 60"
  Obj neriknewlvl;     // the ascended display, from level 21
  Obj nerithstartext;  // the display of levels 1 to 20
  Obj lvlupbonusnew;   // the level-up control of the ascended hero
  Obj upp, upp2;       // the ascension controls at levels 20 and 40

  void step();
  void OnClick();

 protected:
  HeroAscensionBase(World& w, int h) : Component(w), hero_(static_cast<HeroId>(h)) {}

 private:
  HeroId hero_;
};

class HeroSoulSaleBase : public Component {
 public:
  void OnClick();

 protected:
  HeroSoulSaleBase(World& w, int h) : Component(w), hero_(static_cast<HeroId>(h)) {}

 private:
  HeroId hero_;
};

namespace hero {
// Every level bought adds to the tap damage and the damage per second at once; nothing is paid
// back and a hero's level is worth nothing else.
inline constexpr int32_t kLevelUpMasks = 5;
inline constexpr int32_t kLevelUpMushrooms = 5;
inline constexpr int32_t kLevelUpDamage = 40;
inline constexpr int32_t kLevelUpDamagePerSecond = 30;
inline constexpr int32_t kFirstCap = 20;
inline constexpr int32_t kSecondCap = 40;
inline constexpr int32_t kLastCap = 60;

struct Ascension {
  int32_t fromLevel, souls, vella, damage, damagePerSecond;
  Obj HeroAscensionBase::*control;
};
inline constexpr std::array<Ascension, 2> kAscensions{{
    {kFirstCap, 1, 5000, 1000, 250, &HeroAscensionBase::upp},
    {kSecondCap, 5, 200000, 1500, 350, &HeroAscensionBase::upp2},
}};

inline constexpr int32_t kSoulPrice = 3;  // crystals paid for one soul
}  // namespace hero

template <int H>
struct Describe<HeroLevelUp<H>> : DescribeBase<HeroLevelUp<H>> {
  using Self = HeroLevelUp<H>;
  static constexpr std::string_view name = kHeroes[H].levelUp;
  static constexpr std::array refs{ref<Self>(kHeroes[H].levelLabel, &Self::lvltext),
                                   QR(nerithlvlup)};
  static constexpr std::array handlers{QH(OnClick)};
};
template <int H>
struct Describe<HeroAscension<H>> : DescribeBase<HeroAscension<H>> {
  using Self = HeroAscension<H>;
  static constexpr std::string_view name = kHeroes[H].ascension;
  static constexpr std::array refs{QR(nerithnewlvl),  QR(neriknewlvl), QR(nerithstartext),
                                   QR(lvlupbonusnew), QR(upp),         QR(upp2)};
  static constexpr std::array handlers{QH(OnClick)};
};
template <int H>
struct Describe<HeroSoulSale<H>> : DescribeBase<HeroSoulSale<H>> {
  using Self = HeroSoulSale<H>;
  static constexpr std::string_view name = kHeroes[H].soulSale;
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
