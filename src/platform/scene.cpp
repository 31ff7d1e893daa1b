#include "platform/scene.hpp"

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
const std::string& Obj::text() const { return scene_ ? scene_->text(id_) : kEmpty; }
void Obj::play(std::string_view animation) const {
  if (scene_) scene_->play(id_, ref_, animation);
}

Scene::Scene(const SceneSource& source) : source_(&source) {
  objects_.reserve(source.objects.size());
  for (const ObjectDef& d : source.objects) objects_.push_back(Live{d.shown, false, false, {}, d.text});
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
  if (objects_[id].text == text) return;
  objects_[id].text.assign(text);
  markChanged(id);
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
