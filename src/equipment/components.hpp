// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

class hate1;
class HatButtonBase;
template <int K>
using HatButton = FamilyMember<HatButtonBase, K>;
using hate2 = HatButton<2>;
using hate3 = HatButton<3>;
using hate4 = HatButton<4>;
using hate5 = HatButton<5>;
using hate6 = HatButton<6>;
class hate7;
class pod1;
class PodButtonBase;
template <int K>
using PodButton = FamilyMember<PodButtonBase, K>;
using pod2 = PodButton<2>;
using pod3 = PodButton<3>;
using pod4 = PodButton<4>;
using pod5 = PodButton<5>;
using pod6 = PodButton<6>;
class pod7;

using EquipmentComponents =
    TypeList<hate1, hate2, hate3, hate4, hate5, hate6, hate7, pod1, pod2,
                                     pod3, pod4, pod5, pod6, pod7>;

}  // namespace quir
