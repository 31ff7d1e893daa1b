// Weapon item 10: a member of the weapon family.
#pragma once
#include "shop/weapons.hpp"
