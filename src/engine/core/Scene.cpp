/*
 * Keeps the objects of one scene in a single flat list, while the hierarchy lives in links between
 * their transforms. createObject sets up both, whereas release and adopt move ownership between
 * scenes and leave the links alone.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
  // Children first, so that no object outlives the parent its transform points at.
  while (!objects_.empty()) objects_.pop_back();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
  assert(!parent || &parent->scene() == this);
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  if (parent) {
    // The link is stored on both sides and the two must agree.
    o.transform_.parent_ = parent;
    parent->transform_.children_.push_back(&o);
  }
  return o;
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->transform().parent()) out.push_back(o.get());
  return out;
}

std::unique_ptr<SceneObject> Scene::release(SceneObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
  // An object that this scene doesn't own yields null and leaves the list unchanged.
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  objects_.erase(it);
  return out;
}

void Scene::adopt(std::unique_ptr<SceneObject> object) {
  // The back pointer must follow the ownership, since scene() is read from it.
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

}  // namespace engine
