#include "core/save_code.hpp"

#include <set>
#include <vector>

#include "core/world.hpp"
#include "platform/json_parse.hpp"
#include "platform/json_record.hpp"
#include "rapidjson/document.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

namespace quir {

namespace {

constexpr std::string_view kPrefix = "QRD1.";
constexpr std::string_view kPrefixStem = "QRD";  // then the format's number and a dot
constexpr int kFormat = 1;
constexpr const char* kNewerMessage = "This save code was made by a newer version of the game.";
constexpr std::string_view kNameKey = "Name";
// A real code is about 10 KB; a text far longer is no code of this game, however it is made.
constexpr size_t kMaxCodeSize = 256 * 1024;
// The name field of the page holds 64 characters as a browser counts them (UTF-16 units).
constexpr size_t kNameUnits = 64;
// A character's position is its six-bit value, so the order must agree with the ranges in
// unbase64url. The dot is absent, which leaves it free to separate the checksum.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

uint32_t fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (const char c : s) {
    // Without the unsigned cast, bytes from 0x80 up could be sign-extended and change the hash
    // between platforms; Cyrillic text in UTF-8 has such bytes.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// Always eight lowercase digits with leading zeros, because import compares the checksum as text:
// 255 gives "000000ff".
std::string hex8(uint32_t v) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<size_t>(i)] = digits[v & 15];
  return out;
}

// Writes no "=" padding; leftover bits are filled with zeros on the right. The single byte 0x41
// gives 010000 and then 01 widened to 010000, so "QQ".
std::string base64url(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  uint32_t acc = 0;
  int bits = 0;
  for (const char c : in) {
    acc = (acc << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(acc >> bits) & 63];
    }
  }
  if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
  return out;
}

// Appends to out, which may hold a partial result when false is returned. Bits left over at the
// end are dropped: "QQ" carries 12 bits and yields one byte.
bool unbase64url(std::string_view in, std::string& out) {
  uint32_t acc = 0;
  int bits = 0;
  for (const char c : in) {
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '-') v = 62;
    else if (c == '_') v = 63;
    if (v < 0) return false;
    acc = ((acc << 6) | static_cast<uint32_t>(v)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return true;
}

// "QRD2." and later: a code of a newer version, whose text this one cannot even check.
bool newerPrefix(std::string_view code) {
  if (code.substr(0, kPrefixStem.size()) != kPrefixStem) return false;
  code.remove_prefix(kPrefixStem.size());
  const size_t dot = code.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > 9 || code[0] == '0') return false;
  int n = 0;
  for (const char c : code.substr(0, dot)) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n > kFormat;
}

// The longest start of a UTF-8 name that fits the field, never cut inside a character (a byte
// that starts no valid sequence counts as one unit).
std::string_view heldToField(std::string_view name) {
  size_t units = 0, at = 0;
  while (at < name.size()) {
    const auto lead = static_cast<unsigned char>(name[at]);
    size_t len = 1;
    if ((lead >> 5) == 6) len = 2;
    else if ((lead >> 4) == 14) len = 3;
    else if ((lead >> 3) == 30) len = 4;
    if (at + len > name.size()) len = 1;
    const size_t u = len == 4 ? 2 : 1;  // beyond the first plane: a surrogate pair
    if (units + u > kNameUnits) break;
    units += u;
    at += len;
  }
  return name.substr(0, at);
}

// The stage and the character level start at 1 and are only ever raised (with saturation).
bool reachable(std::string_view key, const RecordReader& record) {
  if (key != "SV") return true;
  for (const std::string_view member : {"level", "tek_lvl"}) {
    const auto v = record.integer(member);
    if (v && *v < 1) return false;
  }
  return true;
}

// The set merges components that share a key and gives export a fixed order.
std::set<std::string, std::less<>> recordKeys(const World& world) {
  std::set<std::string, std::less<>> keys;
  for (const ComponentInfo& ci : world.components())
    if (!ci.recordKey.empty()) keys.emplace(ci.recordKey);
  return keys;
}

}  // namespace

std::string exportSaveCode(World& world) {
  world.pause();  // the code carries what the game holds now, not the last pause's state
  PrefStore& store = world.store();
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  w.Key("v");
  w.Int(kFormat);
  w.Key("records");
  w.StartObject();
  for (const std::string& key : recordKeys(world)) {
    const auto text = store.get(key);
    if (!text) continue;
    w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    w.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
  }
  w.EndObject();
  if (const auto name = store.get(kNameKey)) {
    w.Key(kNameKey.data(), static_cast<rapidjson::SizeType>(kNameKey.size()));
    w.String(name->data(), static_cast<rapidjson::SizeType>(name->size()));
  }
  w.EndObject();
  return encodeSaveCode(std::string_view(buf.GetString(), buf.GetSize()));
}

std::string encodeSaveCode(std::string_view json) {
  // The checksum covers the JSON, not its encoded form, so import has to decode before it can
  // compare.
  return std::string(kPrefix) + base64url(json) + "." + hex8(fnv1a(json));
}

ImportOutcome importSaveCode(std::string_view code, World& world, PrefStore& store) {
  while (!code.empty() && (code.back() == ' ' || code.back() == '\n' || code.back() == '\r'))
    code.remove_suffix(1);  // a pasted code often brings a line end
  while (!code.empty() && (code.front() == ' ' || code.front() == '\n')) code.remove_prefix(1);
  if (code.size() <= kMaxCodeSize && newerPrefix(code))
    return {ImportResult::Newer, kNewerMessage};
  if (code.size() > kMaxCodeSize || code.substr(0, kPrefix.size()) != kPrefix)
    return {ImportResult::NotASaveCode, "This is not a Quirendal save code."};
  code.remove_prefix(kPrefix.size());
  const size_t dot = code.rfind('.');
  std::string json;
  if (dot == std::string_view::npos || !unbase64url(code.substr(0, dot), json) ||
      hex8(fnv1a(json)) != code.substr(dot + 1))
    return {ImportResult::Damaged, "The save code is damaged or incomplete."};
  rapidjson::Document doc;
  if (!parseJson(doc, json) || !doc.IsObject() || !doc.HasMember("v") || !doc["v"].IsInt() ||
      doc["v"].GetInt() < kFormat)
    return {ImportResult::Damaged, "The save code is damaged or incomplete."};
  // Whole under its checksum, with a later format number: not damage, a newer game's code.
  if (doc["v"].GetInt() > kFormat) return {ImportResult::Newer, kNewerMessage};
  if (!doc.HasMember("records") || !doc["records"].IsObject())
    return {ImportResult::Damaged, "The save code is damaged or incomplete."};
  const auto known = recordKeys(world);
  std::vector<std::pair<std::string, std::string>> entries;
  RecordReader reader;
  for (auto it = doc["records"].MemberBegin(); it != doc["records"].MemberEnd(); ++it) {
    const std::string key(it->name.GetString(), it->name.GetStringLength());
    if (known.find(key) == known.end() || !it->value.IsString())
      return {ImportResult::UnknownEntry, "The save code holds an entry this game does not know."};
    std::string text(it->value.GetString(), it->value.GetStringLength());
    if (!reader.parse(text))
      return {ImportResult::BadRecord, "The save code holds a record that cannot be read."};
    if (!reachable(key, reader))
      return {ImportResult::Unreachable, "The save code holds progress this game cannot reach."};
    entries.emplace_back(key, std::move(text));
  }
  for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
    const std::string_view k(it->name.GetString(), it->name.GetStringLength());
    if (k != "v" && k != "records" && k != kNameKey)
      return {ImportResult::UnknownEntry, "The save code holds an entry this game does not know."};
  }
  const auto name = doc.FindMember("Name");
  if (name != doc.MemberEnd() && !name->value.IsString())
    return {ImportResult::BadRecord, "The save code holds a record that cannot be read."};

  // Everything checked: the code replaces the save as a whole.
  for (const std::string& key : known) store.remove(key);
  store.remove(kNameKey);
  for (const auto& [k, v] : entries) store.set(k, v);
  if (name != doc.MemberEnd()) {
    const std::string_view text(name->value.GetString(), name->value.GetStringLength());
    store.set(kNameKey, heldToField(text));
  }
  store.commit();
  return {ImportResult::Ok, "Progress restored."};
}

}  // namespace quir
