// Skin purchase sprite4buy: one of the skin purchase family.
#pragma once
#include "skins/skin_purchases.hpp"
