// The hero roster and story state (begun here with the members the battle reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class molitwaone : public Component {
 public:
  using Component::Component;
  int32_t eggpas = 0;
  int32_t questseychas = 1;
  int32_t questonepoyaw = 0;
  int32_t questonepoyawkills = 0;
  int32_t mobkilss17 = 0;
  int32_t mobkilss23 = 0;
  int32_t spastavik = 0;
  int32_t spasprawa = 0;
  int32_t spasenerg = 0;
  int32_t greatobuchenuie = 0;
  int32_t usemessage = 0;
  int32_t usemessagetwo = 0;
  int32_t usemessagethree = 1;
  int32_t usemessagefo = 0;
  int32_t nashelenerg = 0;
  int32_t almas = 0;
  int32_t cubdead = 0;
  int32_t cubdead2 = 0;
  int32_t cubdead3 = 0;
  int32_t cubdead4 = 0;
  int32_t skorrathhp = 100000000;
  int32_t skorrathdead = 0;
  int32_t skorrathpawlin = 0;
};

template <>
struct Describe<molitwaone> : DescribeBase<molitwaone> {
  static constexpr std::string_view name = "molitwaone";
  static constexpr std::array fields{QF(eggpas), QF(questseychas), QF(questonepoyaw), QF(questonepoyawkills), QF(mobkilss17), QF(mobkilss23), QF(spastavik), QF(spasprawa), QF(spasenerg), QF(greatobuchenuie), QF(usemessage), QF(usemessagetwo), QF(usemessagethree), QF(usemessagefo), QF(nashelenerg), QF(almas), QF(cubdead), QF(cubdead2), QF(cubdead3), QF(cubdead4), QF(skorrathhp), QF(skorrathdead), QF(skorrathpawlin)};
};

}  // namespace quir
