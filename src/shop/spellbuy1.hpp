// Spell 1 upgrade: a member of the spell family.
#pragma once
#include "shop/spells.hpp"
