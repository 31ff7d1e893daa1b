// Small purchases: a common chest for blue crystals, a boss energy for mini-boss tokens, and two
// ways to hurry the placed eggs, for crystals or for watching a rewarded video.
#pragma once
#include <array>

#include "core/component.hpp"
#include "shop/components.hpp"
#include "core/family.hpp"
#include "shop/currency.hpp"

namespace quir {

enum class Payment { Stock, RewardedVideo };
enum class Gain {
  CommonChest,  // Game.chest_ob + 1
  BossEnergy,   // kolotitbossa.energy + 1
  HurryEggs,    // every placed egg loses `amount` hit points, down to 1 at the least
};

struct ExchangeRow {
  std::string_view component;
  Payment payment;
  Currency currency;  // for Payment::Stock
  int32_t cost;
  Gain gain;
  int32_t amount;
};

inline constexpr std::array<ExchangeRow, 4> kExchanges{{
    {"buychob", Payment::Stock, Currency::BlueCrystals, 10, Gain::CommonChest, 1},
    {"smolabuy", Payment::Stock, Currency::MiniBossTokens, 15, Gain::BossEnergy, 1},
    {"but5kk", Payment::Stock, Currency::Crystals, 10, Gain::HurryEggs, 5000000},
    {"but1kk", Payment::RewardedVideo, Currency::Vella, 0, Gain::HurryEggs, 2000000},
}};

constexpr const ExchangeRow& exchange(int n) { return kExchanges[static_cast<size_t>(n - 1)]; }

class ExchangeBase : public Component {
 public:
  void setup();
  void OnClick();

 protected:
  ExchangeBase(World& w, int n) : Component(w), row_(exchange(n)) {}

 private:
  bool pay();
  void grant();

  const ExchangeRow& row_;
};



template <int N>
struct Describe<Exchange<N>> : DescribeBase<Exchange<N>> {
  using Self = Exchange<N>;
  static constexpr std::string_view name = exchange(N).component;
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
