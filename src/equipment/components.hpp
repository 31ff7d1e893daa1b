// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

class hate1;
class WearButtonBase;
template <int Row>
using WearButton = FamilyMember<WearButtonBase, Row>;
using hate2 = WearButton<0>;
using hate3 = WearButton<1>;
using hate4 = WearButton<2>;
using hate5 = WearButton<3>;
using hate6 = WearButton<4>;
class TakeOffButtonBase;
template <int Row>
using TakeOffButton = FamilyMember<TakeOffButtonBase, Row>;
using hate7 = TakeOffButton<0>;
class pod1;
using pod2 = WearButton<5>;
using pod3 = WearButton<6>;
using pod4 = WearButton<7>;
using pod5 = WearButton<8>;
using pod6 = WearButton<9>;
using pod7 = TakeOffButton<1>;

using EquipmentComponents =
    TypeList<hate1, hate2, hate3, hate4, hate5, hate6, hate7, pod1, pod2,
                                     pod3, pod4, pod5, pod6, pod7>;

}  // namespace quir
