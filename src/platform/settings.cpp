#include "platform/settings.hpp"

#include <algorithm>

#include "platform/json_parse.hpp"

namespace quir {

namespace {
using Value = rapidjson::Value;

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

// Text length in characters (UTF-8 code points), as an input field counts them.
size_t characters(std::string_view s) {
  return static_cast<size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool sevenDigits(std::string_view s) {
  return s.size() == 7 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (static_cast<char>(s[i] | 0x20) != prefix[i]) return false;
  return true;
}

bool linkable(std::string_view url) {
  if (url.empty()) return true;  // no community page
  if (!startsWithNoCase(url, "https://") && !startsWithNoCase(url, "http://")) return false;
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// A value of the right type but no sane one: the default stays, and the deployment hears of it.
struct Bounds {
  std::vector<std::string> warnings;
  template <class T>
  void keep(T& field, T value, bool sane, const std::string& name, const std::string& range) {
    if (sane)
      field = std::move(value);
    else
      warnings.push_back("settings: " + name + " must be " + range + " (the default is used)");
  }
};
}  // namespace

bool parseSettings(std::string_view text, Settings& out, std::string& problem,
                   std::vector<std::string>* warnings) {
  rapidjson::Document doc;
  if (!parseJson(doc, text) || !doc.IsObject()) {
    problem = "settings: not a JSON object";
    return false;
  }
  Bounds bounds;
  Settings s = out;
  if (const auto it = doc.FindMember("physicsStep"); it != doc.MemberEnd()) {
    if (!it->value.IsNumber()) {
      problem = "settings: physicsStep must be a number";
      return false;
    }
    // Shorter steps cost more frames than a phone has; longer ones make the timers jump.
    const double d = it->value.GetDouble();
    bounds.keep(s.physicsStep, static_cast<float>(d), d >= 0.005 && d <= 0.1, "physicsStep",
                "0.005 to 0.1 seconds");
  }
  if (const auto it = doc.FindMember("promoCodes"); it != doc.MemberEnd()) {
    if (!it->value.IsObject()) {
      problem = "settings: promoCodes must be an object";
      return false;
    }
    for (auto [name, field] : {std::pair{"money", &s.promoCodes.money},
                               std::pair{"dragon", &s.promoCodes.dragon},
                               std::pair{"crystals", &s.promoCodes.crystals}}) {
      std::string code = *field;
      if (!readString(it->value, name, code, problem)) return false;
      bounds.keep(*field, code, characters(code) <= kMaxPromoCode,
                  std::string("promoCodes.") + name, "at most " + std::to_string(kMaxPromoCode) + " characters");
    }
  }
  if (const auto it = doc.FindMember("hiddenGrantAmount"); it != doc.MemberEnd()) {
    if (!it->value.IsInt()) {
      problem = "settings: hiddenGrantAmount must be a 32-bit integer";
      return false;
    }
    const int32_t v = it->value.GetInt();
    bounds.keep(s.hiddenGrantAmount, v, v >= 1, "hiddenGrantAmount", "at least 1");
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
    for (auto [name, field] : {std::pair{"firstGameId", &s.ads.firstGameId},
                               std::pair{"secondGameId", &s.ads.secondGameId}}) {
      std::string id = *field;
      if (!readString(it->value, name, id, problem)) return false;
      bounds.keep(*field, id, sevenDigits(id), std::string("ads.") + name, "seven digits");
    }
  }
  std::string url = s.communityUrl;
  if (!readString(doc, "communityUrl", url, problem)) return false;
  bounds.keep(s.communityUrl, url, linkable(url), "communityUrl",
              "empty or an http:// or https:// address");
  out = std::move(s);
  if (warnings) warnings->insert(warnings->end(), bounds.warnings.begin(), bounds.warnings.end());
  return true;
}

}  // namespace quir
