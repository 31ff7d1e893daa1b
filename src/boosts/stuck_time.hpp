// Boost and grant times run down from whatever the scene or a stored record gives them, longer
// than usual included. Only a time so far from zero that taking this step off leaves it
// unchanged could never run out (a float that large does not move by one step): it runs out at
// once. Non-finite numbers never load: the record reader reads them as absent.
#pragma once

namespace quir {

constexpr float runOutIfStuck(float t, float dt) { return dt > 0.0f && t - dt == t ? 0.0f : t; }

}  // namespace quir
