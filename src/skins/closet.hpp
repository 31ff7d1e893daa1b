// The skins owned through no purchase record of their own, skins 6 to 14 (the premium heroes'
// skins, skin 11 for mini-boss tokens and Torvash's skin 14), and each premium hero's skin tile
// in the shop: its offer, shown until the hero is owned, and its owned mark. skin 11's purchase
// keeps them; Game's record and labels still name them (`skin<N>active`, `premiumskin…`,
// `blackgalkaprem…`), as stores already written have it.
#pragma once
#include <array>
#include <cstdint>

#include "heroes/premium_heroes.hpp"

namespace quir {

class World;

inline constexpr int kFirstClosetSkin = 6;
inline constexpr int kClosetSkins = 9;  // skins 6 to 14

struct SkinCloset {
  std::array<int32_t, kClosetSkins> owned{};  // skin N at N - kFirstClosetSkin
  std::array<Obj, kPremiumHeroCount> premiumOffer;
  std::array<Obj, kPremiumHeroCount> premiumMark;
};

SkinCloset& skinCloset(World& w);
inline int32_t& closetSkinOwned(World& w, int skin) {
  return skinCloset(w).owned[static_cast<size_t>(skin - kFirstClosetSkin)];
}

}  // namespace quir
