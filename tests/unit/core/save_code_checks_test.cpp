// What the save code's import checks beyond its form: the checksum over an intact text, a code
// of a newer format, the name's length, and progress this game cannot reach.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/player.hpp"
#include "core/save_code.hpp"
#include "world_fixture.hpp"

namespace quir {
namespace {

std::string withRecords(const std::string& records, int v = 1) {
  return "{\"v\":" + std::to_string(v) + ",\"records\":{" + records + "}}";
}

// The JSON of a code, its base64 part and its checksum.
struct Parts {
  std::string head, body, sum;
};
Parts split(const std::string& code) {
  const size_t dot = code.rfind('.');
  return {code.substr(0, 5), code.substr(5, dot - 5), code.substr(dot + 1)};
}

ImportResult importInto(WorldFixture& to, const std::string& code) {
  return importSaveCode(code, to.world(), to.store).result;
}

// Every refused code leaves the store as it was.
void expectRefused(const std::string& code, ImportResult want, const char* what) {
  WorldFixture to;
  player(to.world()).money = 12;
  to.store.set("Name", "Kept");
  to.pause();
  const std::string before = *to.store.get("SV");
  const ImportOutcome r = importSaveCode(code, to.world(), to.store);
  EXPECT_EQ(r.result, want) << what;
  EXPECT_FALSE(r.message.empty()) << what;
  EXPECT_EQ(*to.store.get("SV"), before) << what;
  EXPECT_EQ(*to.store.get("Name"), "Kept") << what;
}

TEST(SaveCodeChecks, TheChecksumGuardsAnIntactText) {
  const std::string json = withRecords(R"("SV":"{\"money\":777}")");
  const std::string other = withRecords(R"("SV":"{\"money\":778}")");
  const std::string code = encodeSaveCode(json);
  const Parts p = split(code);
  const Parts q = split(encodeSaveCode(other));
  std::string sumFlipped = p.sum;
  sumFlipped[0] = sumFlipped[0] == '0' ? '1' : '0';
  std::string bodyFlipped = p.body;
  bodyFlipped[3] = bodyFlipped[3] == 'A' ? 'B' : 'A';

  WorldFixture ok;
  ASSERT_EQ(importInto(ok, code), ImportResult::Ok) << "the table's codes differ from a good one";

  const struct {
    std::string code;
    const char* what;
  } cases[] = {
      {p.head + p.body + "." + sumFlipped, "intact text, one digit of the checksum changed"},
      {p.head + q.body + "." + p.sum, "another intact text under this text's checksum"},
      {p.head + p.body + "." + p.sum.substr(0, 7), "the checksum cut"},
      {p.head + p.body + ".", "no checksum"},
      {p.head + p.body, "no dot before the checksum"},
      {p.head + bodyFlipped + "." + p.sum, "a letter of the text flipped"},
      {p.head + p.body.substr(0, p.body.size() - 4) + "." + p.sum, "the text cut"},
  };
  for (const auto& c : cases) expectRefused(c.code, ImportResult::Damaged, c.what);
}

// A later version may write a higher format number, or a new prefix whose text this version
// cannot even check: either is named as such, not as damage. A newer number under a wrong
// checksum is damage all the same.
TEST(SaveCodeChecks, ANewerFormatIsToldApartFromDamage) {
  const std::string newer = encodeSaveCode(withRecords(R"("SV":"{\"money\":5}")", 2));
  std::string newerBroken = newer;
  newerBroken.back() = newerBroken.back() == '0' ? '1' : '0';
  const struct {
    std::string code;
    ImportResult want;
    const char* what;
  } cases[] = {
      {newer, ImportResult::Newer, "format 2 under the same prefix"},
      {encodeSaveCode(withRecords("", 17)), ImportResult::Newer, "format 17"},
      {"QRD2.abcdef.12345678", ImportResult::Newer, "a newer prefix"},
      {"QRD10.x.y", ImportResult::Newer, "a newer prefix of two digits"},
      {newerBroken, ImportResult::Damaged, "format 2 under a wrong checksum"},
      {encodeSaveCode(withRecords("", 0)), ImportResult::Damaged, "format 0"},
      {"QRD0.abc.12345678", ImportResult::NotASaveCode, "no prefix of ours"},
      {"QRDx.abc.12345678", ImportResult::NotASaveCode, "no prefix of ours"},
  };
  for (const auto& c : cases) expectRefused(c.code, c.want, c.what);
}

// The name field holds 64 characters (as the page's input counts them, in UTF-16 units); a
// longer name in a code is held to that, never cut inside a character.
TEST(SaveCodeChecks, TheNameIsHeldToTheFieldsLength) {
  const auto code = [](const std::string& name) {
    return encodeSaveCode(R"({"v":1,"records":{},"Name":")" + name + "\"}");
  };
  std::string cyr64;
  for (int i = 0; i < 64; ++i) cyr64 += "Ж";
  std::string emoji33;  // 66 units: the 33rd does not fit
  for (int i = 0; i < 33; ++i) emoji33 += "\xF0\x9F\x98\x80";
  const struct {
    std::string name, want;
  } cases[] = {
      {"Ann", "Ann"},
      {std::string(64, 'x'), std::string(64, 'x')},
      {std::string(65, 'x'), std::string(64, 'x')},
      {std::string(180 * 1024, 'y'), std::string(64, 'y')},
      {cyr64 + "Ж", cyr64},
      {"a" + emoji33, "a" + emoji33.substr(0, 31 * 4)},
      {emoji33, emoji33.substr(0, 32 * 4)},
  };
  for (const auto& c : cases) {
    WorldFixture to;
    ASSERT_EQ(importInto(to, code(c.name)), ImportResult::Ok) << c.want;
    EXPECT_EQ(*to.store.get("Name"), c.want);
  }
}

// The stage (Game.level) and the character level (Game.tek_lvl) start at 1 and are only ever
// raised, with saturation: a code holding either below 1 was not made by this game. Their top
// is reachable and is taken.
TEST(SaveCodeChecks, ProgressTheGameCannotReachIsRefused) {
  const auto sv = [](const std::string& members) {
    std::string escaped;
    for (const char c : members) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return encodeSaveCode(withRecords("\"SV\":\"{" + escaped + "}\""));
  };
  const struct {
    std::string members;
    ImportResult want;
  } cases[] = {
      {R"("level":0)", ImportResult::Unreachable},
      {R"("level":-5)", ImportResult::Unreachable},
      {R"("level":-2147483648)", ImportResult::Unreachable},
      {R"("tek_lvl":-2147483455)", ImportResult::Unreachable},
      {R"("tek_lvl":0,"level":7)", ImportResult::Unreachable},
      {R"("level":2147483647,"tek_lvl":2147483647)", ImportResult::Ok},
      {R"("level":1,"tek_lvl":1)", ImportResult::Ok},
      {R"("money":5)", ImportResult::Ok},
  };
  for (const auto& c : cases) {
    if (c.want != ImportResult::Ok) {
      expectRefused(sv(c.members), c.want, c.members.c_str());
      continue;
    }
    WorldFixture to;
    EXPECT_EQ(importInto(to, sv(c.members)), ImportResult::Ok) << c.members;
  }
  WorldFixture top;
  ASSERT_EQ(importInto(top, sv(R"("level":2147483647,"tek_lvl":2147483647)")), ImportResult::Ok);
  top.restart();
  EXPECT_EQ(player(top.world()).level, INT32_MAX);
  top.step(3);
  EXPECT_EQ(player(top.world()).level, INT32_MAX);
  EXPECT_GE(player(top.world()).tek_lvl, 1);
}

}  // namespace
}  // namespace quir
