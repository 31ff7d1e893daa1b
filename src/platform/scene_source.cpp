/*
 * Turns scene JSON texts into one flat list of object definitions, adding a line to problems for
 * defects such as a bad file, a repeated name or an unknown parent, and carrying on. Files are
 * read in the order given and share one set of names, so a name must be unique across the whole
 * scene. Parents are checked only after the last file, so a child may come before its parent or
 * sit in another file.
 */
#include "platform/scene_source.hpp"

#include <set>

#include "platform/json_parse.hpp"

namespace quir {

const char* kindName(ObjectKind k) {
  switch (k) {
    case ObjectKind::Panel: return "panel";
    case ObjectKind::Label: return "label";
    case ObjectKind::Button: return "button";
    case ObjectKind::Image: return "image";
    case ObjectKind::Animation: return "animation";
    case ObjectKind::Input: return "input";
  }
  return "panel";
}

namespace {

// Matches against kindName, so the spellings live in that switch alone; a new enumerator must also
// join this list to be parsed. Without a match k keeps its value.
bool parseKind(std::string_view s, ObjectKind& k) {
  for (const ObjectKind c : {ObjectKind::Panel, ObjectKind::Label, ObjectKind::Button,
                             ObjectKind::Image, ObjectKind::Animation, ObjectKind::Input})
    if (s == kindName(c)) {
      k = c;
      return true;
    }
  return false;
}

// A missing member and one of another type both give an empty string.
std::string str(const rapidjson::Value& obj, const char* name) {
  const auto it = obj.FindMember(name);
  if (it == obj.MemberEnd() || !it->value.IsString()) return {};
  return {it->value.GetString(), it->value.GetStringLength()};
}

}  // namespace

SceneSource loadSceneSource(const std::vector<SceneFile>& files) {
  SceneSource out;
  std::set<std::string, std::less<>> names;
  for (const SceneFile& f : files) {
    rapidjson::Document doc;
    if (!parseJson(doc, f.text) || !doc.IsObject() || !doc.HasMember("objects") ||
        !doc["objects"].IsArray()) {
      out.problems.push_back(std::string(f.name) + ": not an object with an array \"objects\"");
      continue;
    }
    for (const auto& o : doc["objects"].GetArray()) {
      if (!o.IsObject()) {
        out.problems.push_back(std::string(f.name) + ": an entry is not an object");
        continue;
      }
      ObjectDef d;
      d.name = str(o, "name");
      // The first entry with a name wins; a later one is dropped and takes no index, so the ids
      // after it stay dense. An empty name stops the test before the insert.
      if (d.name.empty() || !names.insert(d.name).second) {
        out.problems.push_back(std::string(f.name) + ": missing or repeated name \"" + d.name + "\"");
        continue;
      }
      // An unknown kind is reported but the object stays, as the Panel that ObjectDef starts with.
      if (!parseKind(str(o, "kind"), d.kind))
        out.problems.push_back(std::string(f.name) + ": " + d.name + " has an unknown kind");
      d.parent = str(o, "parent");
      if (const auto it = o.FindMember("shown"); it != o.MemberEnd() && it->value.IsBool())
        d.shown = it->value.GetBool();
      d.text = str(o, "text");
      d.ru = str(o, "ru");
      d.en = str(o, "en");
      // ["A.x", 5, "B.y"] gives two presses in that order: items that are not strings are passed
      // over.
      if (const auto it = o.FindMember("press"); it != o.MemberEnd()) {
        if (it->value.IsString()) {
          d.presses.emplace_back(it->value.GetString(), it->value.GetStringLength());
        } else if (it->value.IsArray()) {
          for (const auto& p : it->value.GetArray())
            if (p.IsString()) d.presses.emplace_back(p.GetString(), p.GetStringLength());
        }
      }
      d.edit = str(o, "edit");
      if (const auto it = o.FindMember("bind"); it != o.MemberEnd()) {
        if (it->value.IsString()) {
          d.binds.emplace_back(it->value.GetString(), it->value.GetStringLength());
        } else if (it->value.IsArray()) {
          for (const auto& b : it->value.GetArray())
            if (b.IsString()) d.binds.emplace_back(b.GetString(), b.GetStringLength());
        }
      }
      out.objects.push_back(std::move(d));
    }
  }
  for (const ObjectDef& d : out.objects)
    if (!d.parent.empty() && names.find(d.parent) == names.end())
      out.problems.push_back(d.name + ": unknown parent \"" + d.parent + "\"");
  return out;
}

}  // namespace quir
