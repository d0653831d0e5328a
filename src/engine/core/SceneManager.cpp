/*
 * Keeps a list of scene builders, one active scene and one persistent scene, and switches the
 * active scene on request. Load calls just queue a request; processLoads later counts down the
 * waits and performs the switches, so the caller's own scene isn't torn down in the middle of its
 * call. Searches go through the active scene first and then the persistent one.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, -1, "persistent")) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces its builder, so entry finds at most one match.
  std::erase_if(entries_, [&](const Entry& e) { return e.buildIndex == buildIndex; });
  entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

int SceneManager::registerFixture(std::string name, SceneBuilder builder) {
  // A known name keeps its index, so indexes handed out earlier stay usable after the builder is
  // replaced.
  if (auto existing = indexOf(name)) {
    registerScene(*existing, std::move(name), std::move(builder));
    return *existing;
  }
  const int index = nextFixtureIndex_++;
  registerScene(index, std::move(name), std::move(builder));
  return index;
}

std::optional<int> SceneManager::indexOf(std::string_view name) const {
  for (auto& e : entries_)
    if (e.name == name) return e.buildIndex;
  return std::nullopt;
}

bool SceneManager::isRegistered(int buildIndex) const { return entry(buildIndex) != nullptr; }

const SceneManager::Entry* SceneManager::entry(int buildIndex) const {
  for (auto& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

void SceneManager::loadScene(int buildIndex) {
  if (!entry(buildIndex)) {
    engine_.log().warn("scene " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  // Zero frames left makes the load due at the next processLoads, and there is no progress object
  // to update.
  pending_.push_back({buildIndex, 0, nullptr});
}

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
  auto progress = std::make_shared<AsyncLoad>();
  progress->buildIndex = buildIndex;
  if (!entry(buildIndex)) {
    engine_.log().warn("scene " + std::to_string(buildIndex) + " is not in the build list");
    // Marked done at once so that code polling the handle doesn't wait for a load that was not
    // queued.
    progress->isDone = true;
    return progress;
  }
  pending_.push_back({buildIndex, kAsyncLoadFrames, progress});
  return progress;
}

void SceneManager::processLoads() {
  // Background loads make progress each frame; any load that is due switches the scene.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->framesLeft > 0) {
      --it->framesLeft;
      // Climbs to 0.9 as the countdown reaches zero, reading 0.45 halfway; the last step to 1 is
      // set after the switch below.
      it->progress->progress = 0.9f * (1.0f - float(it->framesLeft) / kAsyncLoadFrames);
    }
    if (it->framesLeft == 0) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Switching runs hooks and builders that may queue further loads, which would upset a walk over
  // pending_. Those wait for the next call. If several loads are due, each one is performed in
  // turn and the last stays active.
  for (auto& p : due) {
    if (const Entry* e = entry(p.buildIndex)) switchTo(*e);
    if (p.progress) {
      p.progress->progress = 1.0f;
      p.progress->isDone = true;
    }
  }
}

void SceneManager::switchTo(const Entry& e) {
  if (active_) {
    // Hooks run while active_ still points at the old scene, so lookups made from them keep
    // working; the objects are freed afterwards.
    unload(*active_);
    active_.reset();
  }
  active_ = std::make_unique<Scene>(engine_, e.buildIndex, e.name);
  ++loadCount_;
  engine_.beginSceneLoad();
  // Closes when this function returns, after the builder, so the activation hooks find the new
  // scene complete and already active.
  Engine::BuildBatch batch(engine_);
  e.builder(*active_);
}

void SceneManager::unload(Scene& scene) { engine_.destroyScene(scene); }

void SceneManager::unloadAll() {
  // Dropped first so that loads queued before the shutdown don't bring up a scene later.
  pending_.clear();
  // The persistent scene is unloaded too, but its Scene object is kept.
  for (Scene* s : {active_.get(), persistent_.get()}) {
    if (s) unload(*s);
  }
  active_.reset();
}

void SceneManager::markPersistent(SceneObject& object) {
  // Starting from the root means that marking a child moves its entire hierarchy, which keeps
  // parents and children in the same scene.
  SceneObject* root = object.transform().root();
  Scene& from = root->scene();
  if (&from == persistent_.get()) return;
  // Move the whole subtree, keeping creation order.
  std::vector<SceneObject*> subtree;
  std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
    subtree.push_back(o);
    for (SceneObject* c : o->transform().children()) collect(c);
  };
  collect(root);
  // Parents are adopted before their children, which suits the back-to-front teardown in the Scene
  // destructor.
  for (SceneObject* o : subtree) persistent_->adopt(from.release(*o));
}

void SceneManager::forEachObject(const std::function<void(SceneObject&)>& fn) const {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    if (!s) continue;
    // Objects that fn adds are not visited because the count is taken first, and the second check
    // covers a list that shrinks during the walk.
    const std::size_t n = s->objects().size();
    for (std::size_t i = 0; i < n && i < s->objects().size(); ++i) {
      SceneObject& o = *s->objects()[i];
      if (!o.destroyPending()) fn(o);
    }
  }
}

SceneObject* SceneManager::find(std::string_view name) const {
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    // The walk can't be cut short, so the test on found keeps the first match; an inactive object
    // of the same name is passed over.
    if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

SceneObject* SceneManager::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    if (!found && o.tag() == tag && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<SceneObject*> SceneManager::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  forEachObject([&](SceneObject& o) {
    if (o.tag() == tag && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

SceneObject* SceneManager::findByPath(std::string_view path, bool includeInactive) const {
  const auto slash = path.find('/');
  // "Hud/Bar/Icon" splits into the root name "Hud" and the rest "Bar/Icon". Without a slash the
  // rest is empty and the root itself is the result.
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    // Several roots may share a name: when one lacks the child, or the child is inactive and
    // inactive ones aren't wanted, the search moves on to the next.
    if (found || o.transform().parent() || o.name() != rootName) return;
    SceneObject* candidate = rest.empty() ? &o : o.findChild(rest);
    if (candidate && (includeInactive || candidate->activeInHierarchy())) found = candidate;
  });
  return found;
}

}  // namespace engine
