// The scene's one source of truth: the JSON files under scene/, embedded at build time. The
// headless scene and the web page are both built from it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quir {

struct SceneFile {
  const char* name;
  const char* text;
};
const std::vector<SceneFile>& sceneFiles();  // generated

enum class ObjectKind { Panel, Label, Button, Image, Animation, Input };

struct ObjectDef {
  std::string name;    // unique across the scene
  ObjectKind kind = ObjectKind::Panel;
  std::string parent;  // empty: the screen itself
  bool shown = true;
  std::string text;    // a label's text before the rules write it
  std::string ru, en;  // fixed captions in each language (buttons, titles)
  std::vector<std::string> binds;  // "Component.member" or "Component.member[i]"
  // What a press calls, in order: "Component.Handler", or "Component.Handler:arg" for a handler
  // that takes a text (a sound clip for PlayAudio). "press" is one such string or a list.
  std::vector<std::string> presses;
  std::string edit;    // "Component.Handler" called with the text when editing ends
};

struct SceneSource {
  std::vector<ObjectDef> objects;  // in file order; an object's index is its id
  std::vector<std::string> problems;
};

// Parses the given files (the embedded ones by default) in order.
SceneSource loadSceneSource(const std::vector<SceneFile>& files = sceneFiles());

const char* kindName(ObjectKind k);

}  // namespace quir
