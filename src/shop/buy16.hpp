// Weapon item 16: a member of the weapon family.
#pragma once
#include "shop/weapons.hpp"
