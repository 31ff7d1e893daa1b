// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/typelist.hpp"

namespace quir {

class casinoone;
class CasinoTableBase;
template <int N>
using CasinoTable = FamilyMember<CasinoTableBase, N>;
using casinotwo = CasinoTable<1>;
using casinothree = CasinoTable<2>;
using casinofo = CasinoTable<3>;
class casinoad;

using CasinoComponents =
    TypeList<casinoone, casinotwo, casinothree, casinofo, casinoad>;

}  // namespace quir
