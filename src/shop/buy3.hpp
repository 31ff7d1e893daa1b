// Weapon item 3: a member of the weapon family.
#pragma once
#include "shop/weapons.hpp"
