#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

// One loaded scene: owns its objects. The engine also keeps one scene that is never unloaded
// for scene-persistent objects.
class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  // A new root object (or a child of `parent`, which must belong to this scene).
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  std::vector<SceneObject*> roots() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class SceneManager;
  std::unique_ptr<SceneObject> release(SceneObject& object);
  void adopt(std::unique_ptr<SceneObject> object);

  Engine& engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order, roots and children
};

}  // namespace engine
