// What owning a premium hero brings to the skins (run inside Game's step at its place there).
#include "core/upcalls.hpp"

#include <array>

#include "heroes/premium_heroes.hpp"
#include "skins/closet.hpp"

namespace quir {

namespace {

// Each premium hero's skin, by PremiumHero; skin 11 belongs to no premium hero.
constexpr std::array<int, kPremiumHeroCount> kPremiumSkin{6, 7, 8, 9, 10, 12, 13, 14};

}  // namespace

void grantPremiumSkins(Game&, World& w) {
  SkinCloset& c = skinCloset(w);
  for (size_t h = 0; h < kPremiumSkin.size(); ++h) {
    if (premiumOwned(w, static_cast<PremiumHero>(h)) != 1) continue;
    closetSkinOwned(w, kPremiumSkin[h]) = 1;
    c.premiumOffer[h].hide();
    c.premiumMark[h].show();
  }
}

}  // namespace quir
