// A saved timer may come back holding anything. A time longer than the timer ever runs would
// not count down in any reasonable while (a float that large does not even change by one step),
// so each step first lets such a time run out at once; a negative time runs out by the rules.
// Non-finite numbers never load: the record reader reads them as absent.
#pragma once

namespace quir {

constexpr float keepInRange(float t, float longest) { return t <= longest ? t : 0.0f; }

}  // namespace quir
