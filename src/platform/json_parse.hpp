// The one way the game reads JSON it did not write itself this session (records, the store file,
// settings, save codes, the scene): without recursion, and refused past a nesting no text of the
// game comes near, so a corrupted store or a pasted code can neither exhaust the stack nor make
// the game walk a deep tree.
#pragma once
#include <string_view>

#include "rapidjson/document.h"

namespace quir {

// The deepest nesting accepted: a record is 1 deep, a save code 2, a scene file 4.
inline constexpr unsigned kJsonMaxDepth = 32;

// True when the text is JSON nested at most kJsonMaxDepth deep; doc then holds it. On false doc
// is null.
bool parseJson(rapidjson::Document& doc, std::string_view text);

}  // namespace quir
