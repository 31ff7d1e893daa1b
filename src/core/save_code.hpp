// The save code: the whole save (every record and the player's name) as one line of text a
// player can copy out and paste back, to move or back up progress. An import is all or nothing:
// a broken or foreign code changes nothing.
#pragma once
#include <string>
#include <string_view>

namespace quir {

class World;
class PrefStore;

std::string exportSaveCode(World& world);
// The code of a save's JSON text: the prefix, the text in base64url and its checksum.
std::string encodeSaveCode(std::string_view json);

// The numbers are the page's (qw_checkSaveCode, qw_importSaveCode, where 5 is the browser's
// storage refusing the batch): new results go at the end and never take 5.
// Newer: made by a newer version of the game (a later format this version cannot read).
// Unreachable: progress this game cannot reach (a stage or character level below 1).
enum class ImportResult {
  Ok = 0,
  NotASaveCode = 1,
  Damaged = 2,
  UnknownEntry = 3,
  BadRecord = 4,
  Newer = 6,
  Unreachable = 7,
};
struct ImportOutcome {
  ImportResult result;
  std::string message;  // for the player, in English; the page translates by result
};

// Checks the code completely, then replaces the store's records and name with the code's. The
// host launches the game again from the store afterwards.
ImportOutcome importSaveCode(std::string_view code, World& world, PrefStore& store);

}  // namespace quir
