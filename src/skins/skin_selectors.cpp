#include "skins/skin_selectors.hpp"

#include "core/player.hpp"
#include "core/world.hpp"
#include "progress/level_rewards.hpp"
#include "skins/closet.hpp"
#include "skins/skin_purchases.hpp"

namespace quir {

namespace {

bool skinOwned(World& hub, int skin) {
  switch (skin) {
    case 1: return true;
    case 2: return hub.get<sprite2buy>().skin2active == 1;
    case 3: return hub.get<sprite3buy>().skin3active == 1;
    case 4: return hub.get<lvl2rew>().skin4active == 1;
    case 5: return hub.get<sprite4buy>().skin5active == 1;
    default: break;
  }
  // Skins 6 to 14 are in the closet (the premium heroes', skin 11 and Torvash's).
  if (skin < kFirstClosetSkin || skin > kSkinCount) return false;
  return closetSkinOwned(hub, skin) == 1;
}

}  // namespace

// The selector does not ask whether its skin is owned; the marks of skins not owned are left
// as they are.
void SkinSelectorBase::OnClick() {
  player(hub).skin_number = skin_;
  markSelection();
}

// The marks are not stored: after a restart the selector of the skin in use puts them back. A
// stored skin number outside 1 to 14 matches no selector and leaves the scene's marks.
void SkinSelectorBase::setup() {
  if (player(hub).skin_number == skin_) markSelection();
}

void SkinSelectorBase::markSelection() {
  for (int k = 1; k <= kSkinCount; ++k) {
    if (k == skin_ || !skinOwned(hub, k)) continue;
    const SkinMarks& m = kSkinMarks[static_cast<size_t>(k - 1)];
    (this->*m.selected).hide();
    (this->*m.owned).show();
  }
  const SkinMarks& mine = kSkinMarks[static_cast<size_t>(skin_ - 1)];
  (this->*mine.selected).show();
  (this->*mine.owned).hide();
}

}  // namespace quir
