#include "platform/scene.hpp"

#include <algorithm>
#include <cmath>

#include "platform/text.hpp"

namespace quir {

namespace {
const std::string kEmpty;
}

void Obj::setText(std::string_view text) const {
  if (scene_) scene_->setText(id_, text);
}
namespace {
TextKey keyOf(TextKey::Form form, int64_t a, int64_t b, std::string_view prefix,
              std::string_view middle, std::string_view suffix) {
  TextKey k;
  constexpr size_t kLongest = UINT16_MAX;
  if (prefix.size() > kLongest || middle.size() > kLongest || suffix.size() > kLongest)
    return k;  // Form::None: built every time
  k.form = form;
  k.a = a;
  k.b = b;
  k.prefix = prefix.data();
  k.prefixLen = static_cast<uint16_t>(prefix.size());
  k.middle = middle.data();
  k.middleLen = static_cast<uint16_t>(middle.size());
  k.suffix = suffix.data();
  k.suffixLen = static_cast<uint16_t>(suffix.size());
  return k;
}
}  // namespace

void Obj::buildNumber(int64_t v, std::string_view prefix, std::string_view suffix) const {
  scene_->setTextFrom(*this, TextBuf(prefix).add(v).add(suffix),
                      keyOf(TextKey::Form::Decimal, v, 0, prefix, {}, suffix));
}

void Obj::buildMoney(int32_t v) const {
  scene_->setTextFrom(*this, moneyForm(v), keyOf(TextKey::Form::Money, v, 0, {}, {}, {}));
}

void Obj::buildHp(int32_t v) const {
  scene_->setTextFrom(*this, hpForm(v), keyOf(TextKey::Form::Hp, v, 0, {}, {}, {}));
}

void Obj::setSeconds(float t, std::string_view prefix, std::string_view suffix) const {
  if (!scene_) return;
  const float r = std::isfinite(t) ? std::nearbyint(t) : t;
  if (!(std::fabs(r) < 1e15f)) {  // not finite or huge: no integer key, build it every time
    setText(TextBuf(prefix).add(wholeSeconds(t)).add(suffix));
    return;
  }
  // nearbyint's result is the whole-second text's number
  setNumber(static_cast<int64_t>(r), prefix, suffix);
}

void Obj::buildPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix,
                    std::string_view prefix) const {
  scene_->setTextFrom(*this, TextBuf(prefix).add(a).add(middle).add(b).add(suffix),
                      keyOf(TextKey::Form::Pair, a, b, prefix, middle, suffix));
}

const std::string& Obj::text() const { return scene_ ? scene_->text(id_) : kEmpty; }

Scene::Scene(const SceneSource& source)
    : source_(&source),
      shown_(source.objects.size()),
      dirty_(source.objects.size()),
      touched_(source.objects.size()),
      played_(source.objects.size()),
      lastAnimation_(source.objects.size()),
      writer_(source.objects.size(), -1) {
  texts_.reserve(source.objects.size());
  for (size_t i = 0; i < source.objects.size(); ++i) {
    shown_[i] = source.objects[i].shown;
    texts_.push_back(source.objects[i].text);
  }
  changed_.reserve(source.objects.size());
  plays_.reserve(256);
}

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
  std::fill(writer_.begin(), writer_.end(), -1);
  slots_ = 0;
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

void Scene::giveSlot(Obj& o) {
  if (o.scene_ != this) return;
  o.slot_ = slots_++;
}

void Scene::setText(int32_t id, std::string_view text) {
  writer_[id] = -1;
  if (texts_[id] == text) return;
  texts_[id].assign(text);
  markChanged(id);
}

void Scene::setTextFrom(const Obj& o, std::string_view text, const TextKey& key) {
  setText(o.id_, text);
  if (o.slot_ < 0 || key.form == TextKey::Form::None) return;
  writer_[o.id_] = o.slot_;
  o.key_ = key;
}

void Scene::noteChange(int32_t id) {
  dirty_[id] = 1;
  changed_.push_back(id);
  if (!touched_[id]) {
    touched_[id] = 1;
    touchedList_.push_back(id);
  }
}

void Scene::playNew(int32_t id, const std::string* ref, std::string_view animation) {
  if (played_[id]) {
    if (lastAnimation_[id] == animation) return;
    for (const Play& p : plays_)  // rare: one object asked for several names since the last clear
      if (p.object == id && p.animation == animation) return;
  }
  played_[id] = 1;
  lastAnimation_[id] = animation;
  plays_.push_back(Play{id, ref, animation});
}

void Scene::playSound(std::string_view component, std::string_view clip) {
  sounds_.push_back(Sound{std::string(component), std::string(clip)});
}

void Scene::clearJournal() {
  for (const int32_t id : changed_) dirty_[id] = 0;
  for (const Play& p : plays_) played_[p.object] = 0;
  changed_.clear();
  plays_.clear();
  sounds_.clear();
}

}  // namespace quir
