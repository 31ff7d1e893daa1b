// The five background selectors asmenaone .. asmenafive: selector N chooses chapter background
// N. The roster's step then shows it with its title and quest-board button, unless the level
// forces another background in that step.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/family.hpp"
#include "skins/components.hpp"

namespace quir {

class BackgroundSelectorBase : public Component {
 public:
  void OnClick();

 protected:
  BackgroundSelectorBase(World& w, int background) : Component(w), background_(background) {}

 private:
  int background_;  // 1 to 5
};


inline constexpr std::array<std::string_view, 5> kBackgroundSelectorNames{
    "asmenaone", "asmenatwo", "asmenathree", "asmenafo", "asmenafive"};

template <int N>
struct Describe<BackgroundSelector<N>> : DescribeBase<BackgroundSelector<N>> {
  using Self = BackgroundSelector<N>;
  static constexpr std::string_view name = kBackgroundSelectorNames[N - 1];
  static constexpr std::array handlers{handler<Self>("OnClick", &Self::OnClick)};
};

}  // namespace quir
