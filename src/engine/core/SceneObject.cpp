/*
 * Keeps each component's hooks in step with the active flags along its object's parent chain.
 * Attaching a component or changing an effective active state leads to syncComponents, which
 * compares the created, enabled and live flags with that state and runs only the hooks still owed.
 * Parent links live in the transform, so path building, child lookup and activity checks all walk
 * through it.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const { return scene_->engine(); }

void SceneObject::setLayer(int layer) {
  // Only the low five bits count, so layer 33 is stored as 1.
  if ((layer & 31) == layer_) return;
  layer_ = layer & 31;
  transform_.tellWatchers();  // what collides with the object may change with it
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->transform_.parent())
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent the flag changes but the effective state does not, so no hooks run.
  const bool before = activeInHierarchy();
  active_ = active;
  if (before != activeInHierarchy()) syncSubtree();
}

SceneObject& SceneObject::createChild(std::string name) { return scene_->createObject(std::move(name), this); }

SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (SceneObject* child : current->transform_.children())
      if (child->name_ == part) {
        next = child;
        break;
      }
    // The first name match is final: if two children are called "a" and only the second has "b",
    // "a/b" finds nothing.
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current == this ? nullptr : current);
}

std::string SceneObject::path() const {
  std::string p = name_;
  for (const SceneObject* o = transform_.parent(); o; o = o->transform_.parent()) p = o->name_ + "/" + p;
  return p;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
  syncComponents();
}

void SceneObject::syncSubtree() {
  syncComponents();
  const auto children = transform_.children();  // hooks may reparent
  for (SceneObject* child : children) child->syncSubtree();
}

void SceneObject::syncComponents() {
  Engine& e = engine();
  if (e.inBuildBatch()) {
    e.deferSync(*this);
    return;
  }
  // Index loop: hooks may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (destroyPending_) {
      // A dying object runs no more hooks except the disable of the destroy path.
      continue;
    }
    if (activeInHierarchy()) {
      if (!c.created_) {
        // Set before the hook, because a hook that adds a component re-enters this method and
        // would otherwise create this one twice.
        c.created_ = true;
        c.onCreate();
      }
      // Activity is checked again since onCreate may have deactivated the object.
      if (c.enabled_ && !c.live_ && activeInHierarchy()) {
        c.live_ = true;
        e.registerLive(c);
        c.onEnable();
      } else if (!c.enabled_ && c.live_) {
        c.live_ = false;
        e.unregisterLive(c);
        c.onDisable();
      }
    } else {
      if (c.live_) {
        c.live_ = false;
        e.unregisterLive(c);
        c.onDisable();
      }
      c.stopAllRoutines();
    }
  }
}

}  // namespace engine
