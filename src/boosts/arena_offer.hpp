// The arena's video offer: a video watched brings one arena mana (the arena's battle token).
#pragma once
#include "core/component.hpp"

namespace quir {

class adsarena : public Component {
 public:
  using Component::Component;
  Obj useadarena;
  void setup();
  void OnClick();
};

template <>
struct Describe<adsarena> : DescribeBase<adsarena> {
  static constexpr std::string_view name = "adsarena";
  static constexpr std::array refs{QR(useadarena)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
