// Spell 2 upgrade: a member of the spell family.
#pragma once
#include "shop/spells.hpp"
