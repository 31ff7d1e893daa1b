#include "core/shell/tabs.hpp"

namespace quir {

template <int N>
void MenuTab<N>::OnClick() {
  const std::array<const Obj*, 5> markers{&shop_icon, &spell_icon, &sum_icon, &boss_icon,
                                          &profile_icon};
  for (size_t i = 0; i < markers.size(); ++i) markers[i]->setActive(i == static_cast<size_t>(N));
}

template class MenuTab<0>;
template class MenuTab<1>;
template class MenuTab<2>;
template class MenuTab<3>;
template class MenuTab<4>;

}  // namespace quir
