// Damage per second: once per one-second cycle the enemy loses damage_sec hit points.
#pragma once
#include "core/component.hpp"

namespace quir {

class passivedamage : public Component {
 public:
  using Component::Component;

  int32_t damage_sec = 0;
  int32_t schetx = 0;       // the countdown runs (from the first step with damage per second)
  float timeStartx = 1.0f;  // countdown of the current cycle, not saved

  Obj damage_secc;

  void step();
};

template <>
struct Describe<passivedamage> : DescribeBase<passivedamage> {
  static constexpr std::string_view name = "passivedamage";
  static constexpr auto record = makeRecord<Self>("ZV", "Zave", QF(damage_sec), QF(schetx));
  static constexpr std::array fields{QF(timeStartx)};
  static constexpr std::array refs{QR(damage_secc)};
};

}  // namespace quir
