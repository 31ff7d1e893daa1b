// The first passive ability: a member of the ability family.
#pragma once
#include "shop/abilities.hpp"
