// Weapon item 9: a member of the weapon family.
#pragma once
#include "shop/weapons.hpp"
