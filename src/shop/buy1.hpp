// Weapon item 1: a member of the weapon family.
#pragma once
#include "shop/weapons.hpp"
