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

class lvl2rew : public Component {
 public:
  using Component::Component;

  int32_t skin5active = 0;  // kept in the record; no rule reads it
  int32_t lvl5reward = 0, wsyalli5 = 0;
  int32_t lvl2reward = 0, wsyalli = 0;
  int32_t lvl3reward = 0, wsyalli3 = 0;
  int32_t lvl4reward = 0, wsyalli4 = 0;
  int32_t lvl6reward = 0, wsyalli6 = 0;
  int32_t lvl8reward = 0, wsyalli8 = 0;
  int32_t lvl10reward = 0, wsyalli10 = 0;
  int32_t lvl12reward = 0, wsyalli12 = 0;
  int32_t lvl14reward = 0, wsyalli14 = 0;
  int32_t lvl16reward = 0, wsyalli16 = 0;
  int32_t lvl18reward = 0, wsyalli18 = 0;
  int32_t lvl20reward = 0, wsyalli20 = 0;
  // The level-5 skin is owned; read by the skin selection. Not in the record: it follows from
  // the paid level-5 reward when the record is loaded.
  int32_t skin4active = 0;

  Obj galka2lvlgreen, galka3lvlgreen, galka4lvlgreen, green_galka5, galka6lvlgreen,
      galka8lvlgreen;
  Obj galkaskina5lvl, buyknopka5;

  void afterLoad();
  void step();
  void OnClick();
};

QUIR_DESCRIBE(lvl2rew)
  static constexpr auto record = makeRecord<Self>(
      "VV", "Vave", QF(skin5active), QF(lvl5reward), QF(wsyalli5), QF(lvl2reward), QF(wsyalli),
      QF(lvl3reward), QF(wsyalli3), QF(lvl4reward), QF(wsyalli4), QF(lvl6reward), QF(wsyalli6),
      QF(lvl8reward), QF(wsyalli8), QF(lvl10reward), QF(wsyalli10), QF(lvl12reward),
      QF(wsyalli12), QF(lvl14reward), QF(wsyalli14), QF(lvl16reward), QF(wsyalli16),
      QF(lvl18reward), QF(wsyalli18), QF(lvl20reward), QF(wsyalli20));
  static constexpr std::array fields{QF(skin4active)};
  static constexpr std::array refs{QR(galka2lvlgreen), QR(galka3lvlgreen), QR(galka4lvlgreen),
                                   QR(green_galka5),   QR(galka6lvlgreen), QR(galka8lvlgreen),
                                   QR(galkaskina5lvl), QR(buyknopka5)};
  static constexpr std::array handlers{QH(OnClick)};
};

class lvl2prem : public Component {
 public:
  using Component::Component;

  int32_t skin5activepr = 0;  // kept in the record; no rule reads it
  int32_t lvl5rewardpr = 0, wsyalli5pr = 0;
  int32_t lvl2rewardpr = 0, wsyallipr = 0;
  int32_t lvl3rewardpr = 0, wsyalli3pr = 0;
  int32_t lvl4rewardpr = 0, wsyalli4pr = 0;
  int32_t lvl6rewardpr = 0, wsyalli6pr = 0;
  int32_t lvl8rewardpr = 0, wsyalli8pr = 0;

  Obj galka2lvlgreen, galka3lvlgreen, galka4lvlgreen, green_galka5, galka6lvlgreen,
      galka8lvlgreen;
  Obj galkaskina5lvl, buyknopka5;

  void step();
  void OnClick();
};

QUIR_DESCRIBE(lvl2prem)
  static constexpr auto record = makeRecord<Self>(
      "UV", "Uave", QF(skin5activepr), QF(lvl5rewardpr), QF(wsyalli5pr), QF(lvl2rewardpr),
      QF(wsyallipr), QF(lvl3rewardpr), QF(wsyalli3pr), QF(lvl4rewardpr), QF(wsyalli4pr),
      QF(lvl6rewardpr), QF(wsyalli6pr), QF(lvl8rewardpr), QF(wsyalli8pr));
  static constexpr std::array refs{QR(galka2lvlgreen), QR(galka3lvlgreen), QR(galka4lvlgreen),
                                   QR(green_galka5),   QR(galka6lvlgreen), QR(galka8lvlgreen),
                                   QR(galkaskina5lvl), QR(buyknopka5)};
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
