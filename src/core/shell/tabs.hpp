// The five menu tabs: each shows its own highlight marker and hides the other four.
#pragma once
#include <array>

#include "core/component.hpp"
#include "core/components.hpp"
#include "core/family.hpp"

namespace quir {

inline constexpr std::array<std::string_view, 5> kMenuTabs{"abutshop", "abutspell", "abutsum",
                                                           "abutbos", "abutprof"};

class MenuTabBase : public Component {
 public:
  Obj shop_icon, spell_icon, sum_icon, boss_icon, profile_icon;  // in the order of kMenuTabs
  void OnClick();

 protected:
  MenuTabBase(World& w, int tab) : Component(w), tab_(tab) {}

 private:
  int tab_;
};

template <int N>
struct Describe<MenuTab<N>> : DescribeBase<MenuTab<N>> {
  using Self = MenuTab<N>;
  static constexpr std::string_view name = kMenuTabs[N];
  static constexpr std::array refs{QR(shop_icon), QR(spell_icon), QR(sum_icon), QR(boss_icon),
                                   QR(profile_icon)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
