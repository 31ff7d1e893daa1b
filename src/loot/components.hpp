// The components of this subsystem, in their per-step order.
#pragma once
#include "core/typelist.hpp"
#include "loot/chests.hpp"
#include "loot/eggs.hpp"
#include "loot/forge.hpp"
#include "loot/pets.hpp"

namespace quir {
using LootComponents =
    TypeList<openloot1, openloot2, openloot3, eggb1, eggb2, egguse1, egguse2, eggat1, eggat2,
             x2com1, x2com2, x2com3, x2com4, petU1, petU2, petU3, petU4, petU5, petU6, petU7, petU8,
             petUoff, craft1, craft2, craft3, craft4, craft5, craft6, craft7, craft8, useclever,
             freedovogem, unusalone, unusalonf, unusaltwo>;
}  // namespace quir
