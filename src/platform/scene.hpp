// The live scene: objects shown or hidden, label texts, animations asked to play, sounds. It
// keeps a journal of what changed since the renderer last looked, so a frame in which nothing
// changed touches nothing on the page.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_source.hpp"

namespace quir {

class Scene;

// What a counter label was last built from: its form, its numbers and the literal pieces around
// them. The same key means the same text, so the text is not built again.
struct TextKey {
  enum class Form : uint8_t { None, Decimal, Money, Hp, Pair } form = Form::None;
  int64_t a = 0, b = 0;
  const char* prefix = nullptr;
  const char* middle = nullptr;
  const char* suffix = nullptr;
  uint32_t prefixLen = 0, middleLen = 0, suffixLen = 0;
  bool operator==(const TextKey&) const = default;
};

// A display reference of a component: one scene object. An unbound reference does nothing.
class Obj {
 public:
  Obj() = default;
  void show() const;
  void hide() const;
  void setActive(bool shown) const;
  bool shown() const;
  void setText(std::string_view text) const;
  // Counter labels, rewritten every step: the text is built only when a number (or a piece
  // around it) changed. Prefix, middle and suffix are the game's literals.
  void setNumber(int64_t v, std::string_view prefix = {}, std::string_view suffix = {}) const;
  void setMoney(int32_t v) const;  // the money form ("15K")
  void setHp(int32_t v) const;     // the hit-point form ("185K HP")
  void setSeconds(float t) const;  // the whole-second text of a timer
  void setPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix = {},
               std::string_view prefix = {}) const;
  const std::string& text() const;
  // Animation names are the game's literals; the scene keeps the view, not a copy.
  void play(std::string_view animation) const;
  bool bound() const { return id_ >= 0; }
  int32_t id() const { return id_; }
  const std::string* refName() const { return ref_; }

 private:
  friend class Scene;
  Scene* scene_ = nullptr;
  int32_t id_ = -1;
  const std::string* ref_ = nullptr;  // "Component.member[i]" for the runner's messages
};
using ObjArray = std::vector<Obj>;

struct Play {
  int32_t object;
  const std::string* ref;  // the display reference it was asked through
  std::string_view animation;
};

struct Sound {
  std::string component;
  std::string clip;
};

class Scene {
 public:
  explicit Scene(const SceneSource& source);

  Obj handle(int32_t id, const std::string* refName);
  int32_t find(std::string_view name) const;  // -1 when absent
  const SceneSource& source() const { return *source_; }
  size_t size() const { return objects_.size(); }

  bool shown(int32_t id) const { return objects_[id].shown; }
  void setShown(int32_t id, bool shown);
  const std::string& text(int32_t id) const { return objects_[id].text; }
  void setText(int32_t id, std::string_view text);
  // True when the label's text was last built from this very key (nothing to do).
  bool builtFrom(int32_t id, const TextKey& key) const {
    return objects_[id].key == key && key.form != TextKey::Form::None;
  }
  void setTextFrom(int32_t id, std::string_view text, const TextKey& key);
  void play(int32_t id, const std::string* ref, std::string_view animation);
  void playSound(std::string_view component, std::string_view clip);

  // What changed since the last clear: each object at most once, in the order it first changed;
  // each (object, animation) asked to play at most once.
  const std::vector<int32_t>& changed() const { return changed_; }
  const std::vector<Play>& plays() const { return plays_; }
  const std::vector<Sound>& sounds() const { return sounds_; }
  void clearJournal();

 private:
  struct Live {
    bool shown;
    bool dirty = false;
    bool playedSinceClear = false;  // asked to play once already: the same name again is no news
    std::string_view lastAnimation;
    TextKey key;  // what the text was built from; Form::None after a plain setText
    std::string text;
  };
  void markChanged(int32_t id);
  const SceneSource* source_;
  std::vector<Live> objects_;
  std::vector<int32_t> changed_;
  std::vector<Play> plays_;
  std::vector<Sound> sounds_;
};

}  // namespace quir
