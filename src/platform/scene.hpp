// The live scene: objects shown or hidden, label texts, animations asked to play, sounds. It
// keeps a journal of what changed since the renderer last looked, so a frame in which nothing
// changed touches nothing on the page.
#pragma once
#include <cmath>
#include <cstddef>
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
  enum class Form : uint8_t { None, Decimal, Money, Hp, Pair };
  int64_t a = 0, b = 0;
  const char* prefix = nullptr;
  const char* middle = nullptr;
  const char* suffix = nullptr;
  // The form and the pieces' lengths in one word (form | prefix << 8 | middle << 24 |
  // suffix << 40); 0, the form None, for a key that is never kept (a piece longer than 65535).
  uint64_t shape = 0;

  static constexpr TextKey of(Form form, int64_t a, int64_t b, std::string_view prefix,
                              std::string_view middle, std::string_view suffix) {
    constexpr size_t kLongest = 0xFFFF;
    if (prefix.size() > kLongest || middle.size() > kLongest || suffix.size() > kLongest)
      return TextKey{};
    return TextKey{a, b, prefix.data(), middle.data(), suffix.data(),
                   uint64_t{static_cast<uint8_t>(form)} | uint64_t{prefix.size()} << 8 |
                       uint64_t{middle.size()} << 24 | uint64_t{suffix.size()} << 40};
  }
  Form form() const { return static_cast<Form>(shape & 0xFF); }
  // A kept key equal to this one, compared without a branch per member.
  bool sameAs(const TextKey& k) const {
    const auto p = [](const char* c) { return reinterpret_cast<uintptr_t>(c); };
    return shape != 0 && ((static_cast<uint64_t>(a ^ k.a) | static_cast<uint64_t>(b ^ k.b) |
                           (p(prefix) ^ p(k.prefix)) | (p(middle) ^ p(k.middle)) |
                           (p(suffix) ^ p(k.suffix)) | (shape ^ k.shape)) == 0);
  }
  bool operator==(const TextKey&) const = default;
};

// A display reference of a component: one scene object. An unbound reference does nothing.
// It is small on purpose: a component holds many of them, and a step walks every component.
class Obj {
 public:
  void show() const;
  void hide() const;
  void setActive(bool shown) const;
  bool shown() const;
  void setText(std::string_view text) const;
  // Counter labels, rewritten every step: the text is built only when a number (or a piece
  // around it) changed since the label's text was last built. Prefix, middle and suffix are the
  // game's literals.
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
  bool keeps(TextKey::Form form, int64_t a, int64_t b, std::string_view prefix,
             std::string_view middle, std::string_view suffix) const;
  void buildNumber(int64_t v, std::string_view prefix, std::string_view suffix) const;
  void setLongSeconds(float t, std::string_view prefix, std::string_view suffix) const;
  void buildMoney(int32_t v) const;
  void buildHp(int32_t v) const;
  void buildPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix,
                 std::string_view prefix) const;
  Scene* scene_ = nullptr;
  int32_t id_ = -1;
  mutable int32_t keySlot_ = -1;  // the label's place among the scene's keys, once it has one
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
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Back to the source's objects as they start: shown flags, texts, an empty journal, no marks.
  void reset();
  Obj handle(int32_t id, const std::string* refName);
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
  // A plain text: the label forgets what it was built from.
  void setText(int32_t id, std::string_view text);
  // Builds the text of `id` from a key: a later write with the same key, through whichever
  // reference, is the same text and builds nothing. Returns the label's place among the keys.
  int32_t setTextFrom(int32_t id, std::string_view text, const TextKey& key);
  // A label's place among the keys: given at its first build and kept for the scene's life.
  int32_t keySlot(int32_t id) const { return keySlot_[id]; }
  const TextKey& key(int32_t slot) const { return keys_[static_cast<size_t>(slot)]; }
  // Every counter label builds its text again at its next write.
  void forgetKeys();
  void play(int32_t id, const std::string* ref, std::string_view animation) {
    if (!played_[id]) {  // the first ask since the last clear: a looping animation's every step
      notePlay(id, ref, animation);
      return;
    }
    // The same literal asked again since the last clear is no news: no text compared.
    const std::string_view last = lastAnimation_[id];
    if (last.data() == animation.data() && last.size() == animation.size()) return;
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
  void notePlay(int32_t id, const std::string* ref, std::string_view animation) {
    played_[id] = 1;
    lastAnimation_[id] = animation;
    plays_.push_back(Play{id, ref, animation});
  }
  // One array per member, not one record per object: a step reads the flags and keys of a few
  // hundred objects, and these stay in the nearest cache that way; the texts are cold.
  const SceneSource* source_;
  std::vector<uint8_t> shown_;
  std::vector<uint8_t> dirty_;
  std::vector<uint8_t> touched_;        // changed at some time since the start: reset restores it
  std::vector<int32_t> touchedList_;
  std::vector<uint8_t> played_;  // asked to play since the last clear: the same name is no news
  std::vector<std::string_view> lastAnimation_;
  // What each counter label's text was last built from, one after another in the order the
  // labels were first built (the stepping order), so a step reads them as one run of memory.
  std::vector<int32_t> keySlot_;  // per object: its place in keys_, -1 before its first build
  std::vector<TextKey> keys_;
  std::vector<std::string> texts_;
  std::vector<int32_t> changed_;
  std::vector<Play> plays_;
  std::vector<Sound> sounds_;
};

// True when the label's text was last built from these very numbers and pieces.
inline bool Obj::keeps(TextKey::Form form, int64_t a, int64_t b, std::string_view prefix,
                       std::string_view middle, std::string_view suffix) const {
  if (keySlot_ < 0 && (keySlot_ = scene_->keySlot(id_)) < 0) return false;
  return TextKey::of(form, a, b, prefix, middle, suffix).sameAs(scene_->key(keySlot_));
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
inline void Obj::setSeconds(float t, std::string_view prefix, std::string_view suffix) const {
  if (!scene_) return;
  // Under 2^22 in size, adding and taking away 1.5 * 2^23 rounds as nearbyint does in the
  // default mode (to nearest, an exact half to the even neighbour), without a call.
  constexpr float kRound = 12582912.0f;
  if (std::fabs(t) < 4194304.0f)
    setNumber(static_cast<int64_t>((t + kRound) - kRound), prefix, suffix);
  else
    setLongSeconds(t, prefix, suffix);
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
