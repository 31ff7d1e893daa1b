// Weapon item 15: a member of the weapon family.
#pragma once
#include "shop/weapons.hpp"
