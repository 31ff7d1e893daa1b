/*
 * Sets all five markers on a click, active only where the index equals tab_, whatever was shown
 * before.
 */
#include "core/shell/tabs.hpp"

namespace quir {

void MenuTabBase::OnClick() {
  const std::array<const Obj*, 5> markers{&shop_icon, &spell_icon, &sum_icon, &boss_icon,
                                          &profile_icon};
  for (size_t i = 0; i < markers.size(); ++i)
    markers[i]->setActive(i == static_cast<size_t>(tab_));
}

}  // namespace quir
