#include "platform/scene.hpp"

#include <cmath>

#include "platform/text.hpp"

namespace quir {

namespace {
const std::string kEmpty;
}

void Obj::show() const { setActive(true); }
void Obj::hide() const { setActive(false); }
void Obj::setActive(bool shown) const {
  if (scene_) scene_->setShown(id_, shown);
}
bool Obj::shown() const { return scene_ && scene_->shown(id_); }
void Obj::setText(std::string_view text) const {
  if (scene_) scene_->setText(id_, text);
}
namespace {
TextKey keyOf(TextKey::Form form, int64_t a, int64_t b, std::string_view prefix,
              std::string_view middle, std::string_view suffix) {
  TextKey k;
  k.form = form;
  k.a = a;
  k.b = b;
  k.prefix = prefix.data();
  k.prefixLen = static_cast<uint32_t>(prefix.size());
  k.middle = middle.data();
  k.middleLen = static_cast<uint32_t>(middle.size());
  k.suffix = suffix.data();
  k.suffixLen = static_cast<uint32_t>(suffix.size());
  return k;
}
}  // namespace

void Obj::setNumber(int64_t v, std::string_view prefix, std::string_view suffix) const {
  if (!scene_) return;
  const TextKey k = keyOf(TextKey::Form::Decimal, v, 0, prefix, {}, suffix);
  if (scene_->builtFrom(id_, k)) return;
  scene_->setTextFrom(id_, TextBuf(prefix).add(v).add(suffix), k);
}

void Obj::setMoney(int32_t v) const {
  if (!scene_) return;
  const TextKey k = keyOf(TextKey::Form::Money, v, 0, {}, {}, {});
  if (scene_->builtFrom(id_, k)) return;
  scene_->setTextFrom(id_, moneyForm(v), k);
}

void Obj::setHp(int32_t v) const {
  if (!scene_) return;
  const TextKey k = keyOf(TextKey::Form::Hp, v, 0, {}, {}, {});
  if (scene_->builtFrom(id_, k)) return;
  scene_->setTextFrom(id_, hpForm(v), k);
}

void Obj::setSeconds(float t) const {
  if (!scene_) return;
  const float r = std::isfinite(t) ? std::nearbyint(t) : t;
  if (!(std::fabs(r) < 1e15f)) {  // not finite or huge: no integer key, build it every time
    setText(wholeSeconds(t));
    return;
  }
  setNumber(static_cast<int64_t>(r));  // nearbyint's result is the whole-second text's number
}

void Obj::setPair(int64_t a, std::string_view middle, int64_t b, std::string_view suffix,
                  std::string_view prefix) const {
  if (!scene_) return;
  const TextKey k = keyOf(TextKey::Form::Pair, a, b, prefix, middle, suffix);
  if (scene_->builtFrom(id_, k)) return;
  scene_->setTextFrom(id_, TextBuf(prefix).add(a).add(middle).add(b).add(suffix), k);
}

const std::string& Obj::text() const { return scene_ ? scene_->text(id_) : kEmpty; }
void Obj::play(std::string_view animation) const {
  if (scene_) scene_->play(id_, ref_, animation);
}

Scene::Scene(const SceneSource& source) : source_(&source) {
  objects_.reserve(source.objects.size());
  for (const ObjectDef& d : source.objects) objects_.push_back(Live{d.shown, false, false, {}, {}, d.text});
  changed_.reserve(objects_.size());
  plays_.reserve(256);
}

Obj Scene::handle(int32_t id, const std::string* refName) {
  Obj o;
  if (id >= 0 && static_cast<size_t>(id) < objects_.size()) {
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

void Scene::markChanged(int32_t id) {
  if (objects_[id].dirty) return;
  objects_[id].dirty = true;
  changed_.push_back(id);
}

void Scene::setShown(int32_t id, bool shown) {
  if (objects_[id].shown == shown) return;
  objects_[id].shown = shown;
  markChanged(id);
}

void Scene::setText(int32_t id, std::string_view text) {
  objects_[id].key = TextKey{};
  if (objects_[id].text == text) return;
  objects_[id].text.assign(text);
  markChanged(id);
}

void Scene::setTextFrom(int32_t id, std::string_view text, const TextKey& key) {
  setText(id, text);
  objects_[id].key = key;
}

void Scene::play(int32_t id, const std::string* ref, std::string_view animation) {
  Live& o = objects_[id];
  if (o.playedSinceClear && o.lastAnimation == animation) return;
  for (const Play& p : plays_)  // rare: one object asked for several names since the last clear
    if (o.playedSinceClear && p.object == id && p.animation == animation) return;
  o.playedSinceClear = true;
  o.lastAnimation = animation;
  plays_.push_back(Play{id, ref, animation});
}

void Scene::playSound(std::string_view component, std::string_view clip) {
  sounds_.push_back(Sound{std::string(component), std::string(clip)});
}

void Scene::clearJournal() {
  for (const int32_t id : changed_) objects_[id].dirty = false;
  for (const Play& p : plays_) objects_[p.object].playedSinceClear = false;
  changed_.clear();
  plays_.clear();
  sounds_.clear();
}

}  // namespace quir
