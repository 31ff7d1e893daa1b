// The two level-reward tracks of the player level `Game.tek_lvl`: the standard track for every
// player and the premium track while the rare hero Vardun is owned (`Game.premium`). Rewards of
// levels 2 to 8 wait for the track's claim button; the standard track pays levels 10 to 20 by
// itself.
//
// Per reward level a pending flag (the level is reached and not yet paid) and a paid flag (never
// pending again).
#pragma once
#include "core/component.hpp"

namespace quir {

// Each track's saved counters in the order of its record: a kept skin flag, then per level the
// pending and the paid flag (level 5 first, as it always was stored).
#define QUIR_STANDARD_TRACK(X)                                                                    \
  X(skin5active, 0) /* kept in the record; no rule reads it */                                   \
  X(lvl5reward, 0) X(wsyalli5, 0) X(lvl2reward, 0) X(wsyalli, 0) X(lvl3reward, 0) X(wsyalli3, 0) \
  X(lvl4reward, 0) X(wsyalli4, 0) X(lvl6reward, 0) X(wsyalli6, 0) X(lvl8reward, 0)               \
  X(wsyalli8, 0) X(lvl10reward, 0) X(wsyalli10, 0) X(lvl12reward, 0) X(wsyalli12, 0)             \
  X(lvl14reward, 0) X(wsyalli14, 0) X(lvl16reward, 0) X(wsyalli16, 0) X(lvl18reward, 0)          \
  X(wsyalli18, 0) X(lvl20reward, 0) X(wsyalli20, 0)
#define QUIR_PREMIUM_TRACK(X)                                                                     \
  X(skin5activepr, 0) /* kept in the record; no rule reads it */                                 \
  X(lvl5rewardpr, 0) X(wsyalli5pr, 0) X(lvl2rewardpr, 0) X(wsyallipr, 0) X(lvl3rewardpr, 0)      \
  X(wsyalli3pr, 0) X(lvl4rewardpr, 0) X(wsyalli4pr, 0) X(lvl6rewardpr, 0) X(wsyalli6pr, 0)       \
  X(lvl8rewardpr, 0) X(wsyalli8pr, 0)
// Both tracks draw on the same marks: the paid marks of levels 2 to 8 and the level-5 skin.
#define QUIR_REWARD_MARKS(X)                                                                      \
  X(galka2lvlgreen) X(galka3lvlgreen) X(galka4lvlgreen) X(green_galka5) X(galka6lvlgreen)        \
  X(galka8lvlgreen) X(galkaskina5lvl) X(buyknopka5)

class lvl2rew : public Component {
 public:
  using Component::Component;

  QUIR_STANDARD_TRACK(QUIR_COUNTER)
  // The level-5 skin is owned; read by the skin selection. Not in the record: it follows from
  // the paid level-5 reward when the record is loaded.
  int32_t skin4active = 0;

  QUIR_REWARD_MARKS(QUIR_OBJ)

  void afterLoad();
  void step();
  void OnClick();
};

template <>
struct Describe<lvl2rew> : DescribeBase<lvl2rew> {
  static constexpr std::string_view name = "lvl2rew";
  static constexpr std::array saved{QUIR_STANDARD_TRACK(QUIR_COUNTER_FIELD)};
  static constexpr RecordSpec<Self, saved.size()> record{"VV", "Vave", saved};
  static constexpr std::array fields{QF(skin4active)};
  static constexpr std::array refs{QUIR_REWARD_MARKS(QUIR_REF_ENTRY)};
  static constexpr std::array handlers{QH(OnClick)};
};

class lvl2prem : public Component {
 public:
  using Component::Component;

  QUIR_PREMIUM_TRACK(QUIR_COUNTER)
  QUIR_REWARD_MARKS(QUIR_OBJ)

  void step();
  void OnClick();
};

template <>
struct Describe<lvl2prem> : DescribeBase<lvl2prem> {
  static constexpr std::string_view name = "lvl2prem";
  static constexpr std::array saved{QUIR_PREMIUM_TRACK(QUIR_COUNTER_FIELD)};
  static constexpr RecordSpec<Self, saved.size()> record{"UV", "Uave", saved};
  static constexpr std::array refs{QUIR_REWARD_MARKS(QUIR_REF_ENTRY)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
