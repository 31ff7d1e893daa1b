/*
 * Lays the members of a JSON object over the settings the caller passes in. Members are checked
 * one after another on a working copy, and the first bad one ends the parse with its reason in
 * problem. The copy replaces the caller's settings only at the very end, so a failed parse leaves
 * them as they were.
 */
#include "platform/settings.hpp"

#include <cmath>

#include "rapidjson/document.h"

namespace quir {

namespace {
using Value = rapidjson::Value;

// An absent member counts as success and leaves out alone, which is how a default survives. Only a
// member that is present with another type fails.
bool readString(const Value& obj, const char* name, std::string& out, std::string& problem) {
  const auto it = obj.FindMember(name);
  if (it == obj.MemberEnd()) return true;
  if (!it->value.IsString()) {
    problem = std::string("settings: ") + name + " must be a string";
    return false;
  }
  out.assign(it->value.GetString(), it->value.GetStringLength());
  return true;
}
}  // namespace

bool parseSettings(std::string_view text, Settings& out, std::string& problem) {
  rapidjson::Document doc;
  doc.Parse(text.data(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    problem = "settings: not a JSON object";
    return false;
  }
  Settings s = out;
  if (const auto it = doc.FindMember("physicsStep"); it != doc.MemberEnd()) {
    // Judged as the float the game steps with: 1e-60 is 0 there and 1e300 is infinite.
    const float step = it->value.IsNumber() ? static_cast<float>(it->value.GetDouble()) : 0.0f;
    // Written as a negated comparison so that a NaN would be refused along with zero and
    // negatives.
    if (!it->value.IsNumber() || !(step > 0.0f) || !std::isfinite(step)) {
      problem = "settings: physicsStep must be a positive number";
      return false;
    }
    s.physicsStep = step;
  }
  if (const auto it = doc.FindMember("promoCodes"); it != doc.MemberEnd()) {
    if (!it->value.IsObject()) {
      problem = "settings: promoCodes must be an object";
      return false;
    }
    // Stops at the first failure, so problem names that member. Codes read before it have changed
    // only the working copy.
    if (!readString(it->value, "money", s.promoCodes.money, problem) ||
        !readString(it->value, "dragon", s.promoCodes.dragon, problem) ||
        !readString(it->value, "crystals", s.promoCodes.crystals, problem))
      return false;
  }
  if (const auto it = doc.FindMember("hiddenGrantAmount"); it != doc.MemberEnd()) {
    // Both 2147483648 and 5.0 are refused: the first does not fit, the second is parsed as a
    // double.
    if (!it->value.IsInt()) {
      problem = "settings: hiddenGrantAmount must be a 32-bit integer";
      return false;
    }
    s.hiddenGrantAmount = it->value.GetInt();
  }
  if (const auto it = doc.FindMember("ads"); it != doc.MemberEnd()) {
    if (!it->value.IsObject()) {
      problem = "settings: ads must be an object";
      return false;
    }
    if (const auto sup = it->value.FindMember("supported"); sup != it->value.MemberEnd()) {
      if (!sup->value.IsBool()) {
        problem = "settings: ads.supported must be true or false";
        return false;
      }
      s.ads.supported = sup->value.GetBool();
    }
    if (!readString(it->value, "firstGameId", s.ads.firstGameId, problem) ||
        !readString(it->value, "secondGameId", s.ads.secondGameId, problem))
      return false;
  }
  if (!readString(doc, "communityUrl", s.communityUrl, problem)) return false;
  out = std::move(s);
  return true;
}

}  // namespace quir
