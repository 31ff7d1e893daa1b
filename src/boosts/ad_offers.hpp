// The small video offers. Timed grants pay one second of game time after the press (three of
// them double a boss kill's crystals, one gives a boss energy); the at-once offers pay in the
// press; the extra-time offers open the extra-time panel of a lost boss fight.
#pragma once
#include <array>
#include <string_view>

#include "boosts/ad_calls.hpp"
#include "boosts/components.hpp"
#include "core/component.hpp"
#include "core/family.hpp"

namespace quir {

enum class Reward { Crystals, BossEnergy, Pearls };

struct OfferRow {
  std::string_view component, key, type;  // key and record name: timed grants only
  AdId id;
  Reward reward;
  int32_t amount;
  bool hidesOffer;  // holds the offer object udwoenie_chest, hidden once a video is shown
};

// The four doubling offers pay what the boss kill they double paid: boss 1 normal 2 (butda2),
// hard 8 (butda2ha), boss 2 normal 3 (butda3), hard 9 (butda3ha).
inline constexpr std::array<OfferRow, 4> kTimedGrants{{
    {"butda2", "NE", "NEave", AdId::Second, Reward::Crystals, 2, true},
    {"butda2ha", "RE", "REave", AdId::Second, Reward::Crystals, 8, true},
    {"butda3ha", "XE", "XEave", AdId::Second, Reward::Crystals, 9, true},
    {"yesenergy", "DE", "DEave", AdId::First, Reward::BossEnergy, 1, false},
}};
inline constexpr std::array<OfferRow, 2> kInstantOffers{{
    {"butda3", "", "", AdId::Second, Reward::Crystals, 3, true},
    {"yesshemchug", "", "", AdId::First, Reward::Pearls, 1, false},
}};
inline constexpr std::array<std::string_view, 3> kExtraTimeOffers{"buttonda", "buttonda2",
                                                                  "button3da"};

class TimedGrantBase : public Component {
 public:
  int32_t schet = 0;  // the grant timer runs
  float timeStart = 1.0f;
  int32_t checkshow = 0;  // a grant is pending
  Obj udwoenie_chest;     // the offer object, on the offers whose row hides it

  void setup() { initAds(hub, row_.id); }
  void step();
  // Nothing unless a video is ready: then the video, the offer object away and the timer on.
  // A press while the timer runs leaves it running, so two presses within a second pay once.
  void OnClick();

 protected:
  TimedGrantBase(World& w, int n) : Component(w), row_(kTimedGrants[n]) {}

 private:
  const OfferRow& row_;
};


class InstantOfferBase : public Component {
 public:
  Obj udwoenie_chest;  // the offer object, on the offers whose row hides it

  void setup() { initAds(hub, row_.id); }
  void OnClick();

 protected:
  InstantOfferBase(World& w, int n) : Component(w), row_(kInstantOffers[n]) {}

 private:
  const OfferRow& row_;
};


class ExtraTimeOfferBase : public Component {
 public:
  explicit ExtraTimeOfferBase(World& w) : Component(w) {}
  Obj obuchenie2;  // the extra-time panel
  Obj bossattack;  // held, used by no operation
  void setup() { initAds(hub, AdId::Second); }
  void OnClick();
};

template <int N>
class ExtraTimeOffer final : public ExtraTimeOfferBase {
 public:
  using ExtraTimeOfferBase::ExtraTimeOfferBase;
};

// The offer object of the offers whose row hides it.
template <class Self, bool HidesOffer>
constexpr auto offerRefs() {
  if constexpr (HidesOffer)
    return std::array{QR(udwoenie_chest)};
  else
    return std::array<Ref<Self>, 0>{};
}

template <int N>
struct Describe<TimedGrant<N>> : DescribeBase<TimedGrant<N>> {
  using Self = TimedGrant<N>;
  static constexpr const OfferRow& row = kTimedGrants[N];
  static constexpr std::string_view name = row.component;
  static constexpr auto record =
      makeRecord<Self>(row.key, row.type, QF(schet), QF(timeStart), QF(checkshow));
  static constexpr auto refs = offerRefs<Self, row.hidesOffer>();
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<InstantOffer<N>> : DescribeBase<InstantOffer<N>> {
  using Self = InstantOffer<N>;
  static constexpr const OfferRow& row = kInstantOffers[N];
  static constexpr std::string_view name = row.component;
  static constexpr auto refs = offerRefs<Self, row.hidesOffer>();
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<ExtraTimeOffer<N>> : DescribeBase<ExtraTimeOffer<N>> {
  using Self = ExtraTimeOffer<N>;
  static constexpr std::string_view name = kExtraTimeOffers[N];
  static constexpr std::array refs{QR(obuchenie2), QR(bossattack)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
