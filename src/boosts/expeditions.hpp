// Expeditions: a run of 600 seconds of game time whose reward tier is fixed at the start by the
// tap damage, and a collect button that pays the waiting result. Expedition one pays mushrooms,
// expedition two masks; the two differ only in their names (two's carry one more leading "a").
#pragma once
#include <array>

#include "boosts/components.hpp"
#include "core/component.hpp"
#include "core/family.hpp"
#include "core/player.hpp"

namespace quir {

struct ExpeditionRow {
  std::string_view component, collector;  // the expedition and its collect button
  std::string_view key, type;
  std::string_view run, secondsLeft, checkshow, untouched, ready;
  std::array<std::string_view, 4> tierFlags;
  int32_t Player::*goods;  // Game.bolt (mushrooms) or Game.bones (masks)
};

inline constexpr std::array<ExpeditionRow, 2> kExpeditions{{
    {"regeexpone", "expgetloot", "POW", "POWave", "aschet", "atimeStart", "acheckshow",
     "awsyallootushel", "exped_gotow",
     {"lootsa2000", "lootsa10000", "lootsa25000", "lootsa55000"}, &Player::bolt},
    {"regeexptwo", "expgetloottw", "PZW", "PZWave", "aaschet", "aatimeStart", "aacheckshow",
     "aawsyallootushel", "aexped_gotow",
     {"alootsa2000", "alootsa10000", "alootsa25000", "alootsa55000"}, &Player::bones},
}};

// The tiers, lowest first: the least tap damage that reaches each, and what its result pays.
struct ExpeditionTier {
  int32_t minDamage, goods, vella;
};
inline constexpr std::array<ExpeditionTier, 4> kExpeditionTiers{{
    {2000, 3, 1000}, {10000, 5, 2000}, {25000, 7, 3000}, {55000, 9, 5000}}};

inline constexpr float kExpeditionSeconds = 600.0f;

class ExpeditionBase : public Component {
 public:
  int32_t run = 0;                          // aschet
  float secondsLeft = kExpeditionSeconds;   // atimeStart
  int32_t checkshow = 0;                    // acheckshow: kept as loaded, set by nothing
  int32_t untouched = 0;                    // awsyallootushel: changed by nothing
  int32_t ready = 0;                        // exped_gotow: a result waits to be collected
  int32_t tier2000 = 0, tier10000 = 0, tier25000 = 0, tier55000 = 0;

  Obj mintext;
  Obj knopkaaktiwirow, knopkaaktiwirow2, knopkaaktiwirow3, knopkaaktiwirow4;
  Obj sabratloot;

  static constexpr std::array<int32_t ExpeditionBase::*, 4> kTierFlags{
      &ExpeditionBase::tier2000, &ExpeditionBase::tier10000, &ExpeditionBase::tier25000,
      &ExpeditionBase::tier55000};

  void step();
  void OnClick();

 protected:
  explicit ExpeditionBase(World& w) : Component(w) {}

 private:
  void showStartButtons(bool shown) const;
};

template <int N>
class Expedition final : public ExpeditionBase {
 public:
  explicit Expedition(World& w) : ExpeditionBase(w) {}
};

// The collect button of an expedition's panel.
class ExpeditionCollectBase : public Component {
 public:
  Obj gribokanim;
  Obj clkickbut;
  void OnClick();

 protected:
  ExpeditionCollectBase(World& w, int n) : Component(w), expedition_(n) {}

 private:
  int expedition_;
};


template <int N>
struct Describe<Expedition<N>> : DescribeBase<Expedition<N>> {
  using Self = Expedition<N>;
  static constexpr const ExpeditionRow& row = kExpeditions[N];
  static constexpr std::string_view name = row.component;
  static constexpr auto record = makeRecord<Self>(
      row.key, row.type, field<Self>(row.run, &Self::run),
      field<Self>(row.secondsLeft, &Self::secondsLeft),
      field<Self>(row.checkshow, &Self::checkshow), field<Self>(row.untouched, &Self::untouched),
      field<Self>(row.ready, &Self::ready), field<Self>(row.tierFlags[0], &Self::tier2000),
      field<Self>(row.tierFlags[1], &Self::tier10000),
      field<Self>(row.tierFlags[2], &Self::tier25000),
      field<Self>(row.tierFlags[3], &Self::tier55000));
  static constexpr std::array refs{QR(mintext),          QR(knopkaaktiwirow),
                                   QR(knopkaaktiwirow2), QR(knopkaaktiwirow3),
                                   QR(knopkaaktiwirow4), QR(sabratloot)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<ExpeditionCollect<N>> : DescribeBase<ExpeditionCollect<N>> {
  using Self = ExpeditionCollect<N>;
  static constexpr std::string_view name = kExpeditions[N].collector;
  static constexpr std::array refs{QR(gribokanim), QR(clkickbut)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
