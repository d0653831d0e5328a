#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a background load; the scene switches when progress reaches 1.
struct AsyncLoad {
  int buildIndex = -1;
  float progress = 0;
  bool isDone = false;
};

// The build list and the one loaded scene. Fixture scenes (tests, test tracks) register by
// name and get build indices from kFirstFixtureIndex on.
class SceneManager {
 public:
  static constexpr int kFirstFixtureIndex = 100;
  static constexpr int kAsyncLoadFrames = 4;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void registerScene(int buildIndex, std::string name, SceneBuilder builder);
  int registerFixture(std::string name, SceneBuilder builder);
  std::optional<int> indexOf(std::string_view name) const;
  bool isRegistered(int buildIndex) const;

  // Blocking load: takes effect at the end of this frame.
  void loadScene(int buildIndex);
  // Background load: the scene switches a few frames later.
  std::shared_ptr<const AsyncLoad> loadSceneAsync(int buildIndex);
  bool loadPending() const { return !pending_.empty(); }

  Scene* activeScene() const { return active_.get(); }
  Scene& persistentScene() { return *persistent_; }
  // Moves the object's root into the persistent scene so it survives every load.
  void markPersistent(SceneObject& object);
  std::uint64_t loadCount() const { return loadCount_; }

  // Lookups over the loaded scenes (active, then persistent). Only active objects match,
  // except where includeInactive says otherwise.
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // Root name, then child names, joined by '/'.
  SceneObject* findByPath(std::string_view path, bool includeInactive = true) const;
  void forEachObject(const std::function<void(SceneObject&)>& fn) const;
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
      if (!found && o.activeInHierarchy())
        for (auto& c : o.components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && !found) found = t;
    });
    return found;
  }

  // Engine internals: runs due loads at the end of a frame.
  void processLoads();
  void unloadAll();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  struct Pending {
    int buildIndex;
    int framesLeft;
    std::shared_ptr<AsyncLoad> progress;
  };
  const Entry* entry(int buildIndex) const;
  void switchTo(const Entry& e);
  void unload(Scene& scene);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::vector<Pending> pending_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int nextFixtureIndex_ = kFirstFixtureIndex;
  std::uint64_t loadCount_ = 0;
};

}  // namespace engine
