/*
 * Keeps each object's shown flag, text and animation asks, and journals the changes for a reader
 * that clears the journal when done. An Obj forwards its writes here by object id. Number labels
 * also store the key their text was built from, so the inline setters reach the build functions
 * only when that key differs.
 */
#include "platform/scene.hpp"

#include <algorithm>
#include <cmath>

#include "platform/text.hpp"

namespace quir {

namespace {
// Obj::text returns a reference, so an unbound Obj needs a string that outlives the call.
const std::string kEmpty;
}

void Obj::setText(std::string_view text) const {
  if (scene_) scene_->setText(id_, text);
}
// Needs a bound Obj: scene_ is used unchecked here, and setNumber tests it first.
void Obj::buildNumber(int64_t v, std::string_view prefix, std::string_view suffix) const {
  keySlot_ = scene_->setTextFrom(id_, TextBuf(prefix).add(v).add(suffix),
                      TextKey::of(TextKey::Form::Decimal, v, 0, prefix, {}, suffix));
}

void Obj::buildMoney(int32_t v) const {
  keySlot_ = scene_->setTextFrom(id_, moneyForm(v), TextKey::of(TextKey::Form::Money, v, 0, {}, {}, {}));
}

void Obj::buildHp(int32_t v) const {
  keySlot_ = scene_->setTextFrom(id_, hpForm(v), TextKey::of(TextKey::Form::Hp, v, 0, {}, {}, {}));
}

void Obj::setLongSeconds(float t, std::string_view prefix, std::string_view suffix) const {
  const float r = std::isfinite(t) ? std::nearbyint(t) : t;
  // The comparison is negated because it is false for NaN, which must take this branch too.
  if (!(std::fabs(r) < 1e15f)) {  // not finite or huge: no integer key, build it every time
    setText(TextBuf(prefix).add(wholeSeconds(t)).add(suffix));
    return;
  }
  // nearbyint's result is the whole-second text's number
  setNumber(static_cast<int64_t>(r), prefix, suffix);
}

void Obj::buildPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix,
                    std::string_view prefix) const {
  keySlot_ = scene_->setTextFrom(id_, TextBuf(prefix).add(a).add(middle).add(b).add(suffix),
                      TextKey::of(TextKey::Form::Pair, a, b, prefix, middle, suffix));
}

const std::string& Obj::text() const { return scene_ ? scene_->text(id_) : kEmpty; }

Scene::Scene(const SceneSource& source)
    : source_(&source),
      shown_(source.objects.size()),
      dirty_(source.objects.size()),
      touched_(source.objects.size()),
      played_(source.objects.size()),
      lastAnimation_(source.objects.size()),
      keySlot_(source.objects.size(), -1) {
  keys_.reserve(source.objects.size());  // one place per object at most: a step never allocates
  texts_.reserve(source.objects.size());
  for (size_t i = 0; i < source.objects.size(); ++i) {
    shown_[i] = source.objects[i].shown;
    texts_.push_back(source.objects[i].text);
  }
  // The dirty flags allow one entry per object, so this never grows; plays_ can outgrow its 256.
  changed_.reserve(source.objects.size());
  plays_.reserve(256);
}

// Restores only the objects on touchedList_, which clearJournal leaves alone, so changes already
// journalled and cleared are undone too.
void Scene::reset() {
  for (const int32_t i : touchedList_) {
    shown_[i] = source_->objects[i].shown;
    texts_[i] = source_->objects[i].text;
    touched_[i] = 0;
  }
  touchedList_.clear();
  std::fill(dirty_.begin(), dirty_.end(), 0);
  std::fill(played_.begin(), played_.end(), 0);
  std::fill(lastAnimation_.begin(), lastAnimation_.end(), std::string_view());
  forgetKeys();
  changed_.clear();
  plays_.clear();
  sounds_.clear();
}

Obj Scene::handle(int32_t id, const std::string* refName) {
  Obj o;
  if (id >= 0 && static_cast<size_t>(id) < shown_.size()) {
    o.scene_ = this;
    o.id_ = id;
    o.ref_ = refName;
  }
  return o;
}

int32_t Scene::find(std::string_view name) const {
  for (size_t i = 0; i < source_->objects.size(); ++i)
    if (source_->objects[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

void Scene::forgetKeys() {
  // The places stay: references keep theirs.
  std::fill(keys_.begin(), keys_.end(), TextKey{});
}

void Scene::setText(int32_t id, std::string_view text) {
  // Drops the key even when the text turns out equal. Otherwise a label built from 5, then given a
  // plain text, would skip the next setNumber(5).
  if (const int32_t slot = keySlot_[id]; slot >= 0)
    keys_[static_cast<size_t>(slot)].shape = 0;  // the form None
  if (texts_[id] == text) return;
  texts_[id].assign(text);
  markChanged(id);
}

int32_t Scene::setTextFrom(int32_t id, std::string_view text, const TextKey& key) {
  // Must come before the key is stored, since setText wipes the key in this slot.
  setText(id, text);
  int32_t& slot = keySlot_[id];
  if (slot < 0) {
    slot = static_cast<int32_t>(keys_.size());
    keys_.push_back(key);
  } else {
    keys_[static_cast<size_t>(slot)] = key;
  }
  return slot;
}

// Reached through markChanged only while the object is not dirty, which keeps changed_ free of
// duplicates.
void Scene::noteChange(int32_t id) {
  dirty_[id] = 1;
  changed_.push_back(id);
  if (!touched_[id]) {
    touched_[id] = 1;
    touchedList_.push_back(id);
  }
}

void Scene::playNew(int32_t id, const std::string* ref, std::string_view animation) {
  // Compares contents, as play() compared only address and length. After A, B, A the last name is
  // B, so the scan below finds the earlier A.
  if (lastAnimation_[id] == animation) return;
  for (const Play& p : plays_)  // rare: one object asked for several names since the last clear
    if (p.object == id && p.animation == animation) return;
  notePlay(id, ref, animation);
}

void Scene::playSound(std::string_view component, std::string_view clip) {
  sounds_.push_back(Sound{std::string(component), std::string(clip)});
}

void Scene::clearJournal() {
  // The lists tell which flags to lower, so they are emptied only afterwards. lastAnimation_ may
  // stay, as play() ignores it while played_ is 0.
  for (const int32_t id : changed_) dirty_[id] = 0;
  for (const Play& p : plays_) played_[p.object] = 0;
  changed_.clear();
  plays_.clear();
  sounds_.clear();
}

}  // namespace quir
