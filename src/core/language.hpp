// The values of Game.language that choose the texts; any other value (3 before the first choice)
// leaves the language labels as they are.
#pragma once
#include <cstdint>

namespace quir {

inline constexpr int32_t kLanguageRussian = 100;
inline constexpr int32_t kLanguageEnglish = 101;

}  // namespace quir
