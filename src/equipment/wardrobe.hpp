// What the player owns of one kind of equipment, hats or pods: kind by kind (1 to 6, at index
// kind - 1) whether it is owned, whether its damage bonus was paid, and its lock in the shop.
// hate1 keeps the hats' wardrobe, pod1 the pods'; the chests, the forge and the secret hats
// mark what they hand out here.
#pragma once
#include <array>
#include <cstdint>

#include "platform/scene.hpp"

namespace quir {

class World;

inline constexpr int kWardrobeKinds = 6;

struct Wardrobe {
  std::array<int32_t, kWardrobeKinds> owned{};
  std::array<int32_t, kWardrobeKinds> bonusPaid{};
  std::array<Obj, kWardrobeKinds> lock;
};

enum class Wear { Hat, Pod };

// One piece of equipment: hat or pod, and its kind.
struct Piece {
  Wear wear;
  int kind;  // 1 to 6
};

Wardrobe& wardrobe(World& w, Wear wear);
inline int32_t& ownedFlag(World& w, Piece p) {
  return wardrobe(w, p.wear).owned[static_cast<size_t>(p.kind - 1)];
}

}  // namespace quir
