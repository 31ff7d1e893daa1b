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
  int64_t a = 0, b = 0;
  const char* prefix = nullptr;
  const char* middle = nullptr;
  const char* suffix = nullptr;
  uint16_t prefixLen = 0, middleLen = 0, suffixLen = 0;  // a longer piece is never kept
  enum class Form : uint8_t { None, Decimal, Money, Hp, Pair } form = Form::None;
  bool operator==(const TextKey&) const = default;
};

// A display reference of a component: one scene object. An unbound reference does nothing.
class Obj {
 public:
  Obj() = default;
  // A copy points at the same object but carries no mark: it builds its texts every time, so
  // it can never take the original's key for its own.
  Obj(const Obj& o) : scene_(o.scene_), id_(o.id_), ref_(o.ref_) {}
  Obj& operator=(const Obj& o) {
    scene_ = o.scene_;
    id_ = o.id_;
    ref_ = o.ref_;
    slot_ = -1;
    key_ = TextKey{};
    return *this;
  }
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
  // The whole-second text of a timer, between the game's literal pieces.
  void setSeconds(float t, std::string_view prefix = {}, std::string_view suffix = {}) const;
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
  // True when this reference built the label's text from these very numbers and pieces.
  bool keeps(TextKey::Form form, int64_t a, int64_t b, std::string_view prefix,
             std::string_view middle, std::string_view suffix) const;
  void buildNumber(int64_t v, std::string_view prefix, std::string_view suffix) const;
  void buildMoney(int32_t v) const;
  void buildHp(int32_t v) const;
  void buildPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix,
                 std::string_view prefix) const;
  Scene* scene_ = nullptr;
  int32_t id_ = -1;
  int32_t slot_ = -1;  // this reference's mark on the label once it built the label's text
  const std::string* ref_ = nullptr;  // "Component.member[i]" for the runner's messages
  // What this reference last built the text from, next to the component's own counters where a
  // step reads it; valid while the label still carries this reference's mark.
  mutable TextKey key_;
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
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Back to the source's objects as they start: shown flags, texts, an empty journal, no marks.
  void reset();
  Obj handle(int32_t id, const std::string* refName);
  // Gives a bound reference its own mark, with which it recognises a text it built itself; a
  // reference without one builds its text every time.
  void giveSlot(Obj& o);
  int32_t find(std::string_view name) const;  // -1 when absent
  const SceneSource& source() const { return *source_; }
  size_t size() const { return shown_.size(); }

  bool shown(int32_t id) const { return shown_[id] != 0; }
  void setShown(int32_t id, bool shown) {
    if (shown_[id] == static_cast<uint8_t>(shown)) return;
    shown_[id] = static_cast<uint8_t>(shown);
    markChanged(id);
  }
  const std::string& text(int32_t id) const { return texts_[id]; }
  void setText(int32_t id, std::string_view text);
  // The mark of the reference whose key built the text of `id`; -1 after a plain setText.
  int32_t writer(int32_t id) const { return writer_[id]; }
  void setTextFrom(const Obj& o, std::string_view text, const TextKey& key);
  void play(int32_t id, const std::string* ref, std::string_view animation) {
    // The same literal asked again since the last clear is no news: no text compared.
    const std::string_view last = lastAnimation_[id];
    if (played_[id] && last.data() == animation.data() && last.size() == animation.size()) return;
    playNew(id, ref, animation);
  }
  void playSound(std::string_view component, std::string_view clip);

  // What changed since the last clear: each object at most once, in the order it first changed;
  // each (object, animation) asked to play at most once.
  const std::vector<int32_t>& changed() const { return changed_; }
  const std::vector<Play>& plays() const { return plays_; }
  const std::vector<Sound>& sounds() const { return sounds_; }
  void clearJournal();

 private:
  void markChanged(int32_t id) {
    if (!dirty_[id]) noteChange(id);
  }
  void noteChange(int32_t id);
  void playNew(int32_t id, const std::string* ref, std::string_view animation);
  // One array per member, not one record per object: a step reads the flags and keys of a few
  // hundred objects, and these stay in the nearest cache that way; the texts are cold.
  const SceneSource* source_;
  std::vector<uint8_t> shown_;
  std::vector<uint8_t> dirty_;
  std::vector<uint8_t> touched_;        // changed at some time since the start: reset restores it
  std::vector<int32_t> touchedList_;
  std::vector<uint8_t> played_;  // asked to play since the last clear: the same name is no news
  std::vector<std::string_view> lastAnimation_;
  std::vector<int32_t> writer_;
  int32_t slots_ = 0;
  std::vector<std::string> texts_;
  std::vector<int32_t> changed_;
  std::vector<Play> plays_;
  std::vector<Sound> sounds_;
};

inline bool Obj::keeps(TextKey::Form form, int64_t a, int64_t b, std::string_view prefix,
                       std::string_view middle, std::string_view suffix) const {
  const TextKey& k = key_;
  return k.a == a && k.form == form && k.b == b && k.prefix == prefix.data() &&
         k.prefixLen == prefix.size() && k.middle == middle.data() &&
         k.middleLen == middle.size() && k.suffix == suffix.data() &&
         k.suffixLen == suffix.size() && slot_ >= 0 && scene_->writer(id_) == slot_;
}
inline void Obj::setNumber(int64_t v, std::string_view prefix, std::string_view suffix) const {
  if (scene_ && !keeps(TextKey::Form::Decimal, v, 0, prefix, {}, suffix))
    buildNumber(v, prefix, suffix);
}
inline void Obj::setMoney(int32_t v) const {
  if (scene_ && !keeps(TextKey::Form::Money, v, 0, {}, {}, {})) buildMoney(v);
}
inline void Obj::setHp(int32_t v) const {
  if (scene_ && !keeps(TextKey::Form::Hp, v, 0, {}, {}, {})) buildHp(v);
}
inline void Obj::setPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix,
                         std::string_view prefix) const {
  if (scene_ && !keeps(TextKey::Form::Pair, a, b, prefix, middle, suffix))
    buildPair(a, middle, b, suffix, prefix);
}
inline void Obj::play(std::string_view animation) const {
  if (scene_) scene_->play(id_, ref_, animation);
}
inline void Obj::setActive(bool shown) const {
  if (scene_) scene_->setShown(id_, shown);
}
inline void Obj::show() const { setActive(true); }
inline void Obj::hide() const { setActive(false); }
inline bool Obj::shown() const { return scene_ && scene_->shown(id_); }

}  // namespace quir
