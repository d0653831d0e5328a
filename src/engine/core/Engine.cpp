/*
 * Runs the engine's frame: it advances the clock, starts new components, catches up fixed steps,
 * then runs updates, timers, routines and rendering, and ends with queued destroys and scene
 * loads. Live components sit in one list per pass plus one of all; a component that goes leaves a
 * null hole, so loops by index keep their place until compact() closes the gaps. Starts, destroys
 * and batched activations are queued as Refs, so entries whose target has died are skipped.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/TimerQueue.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::unique_ptr<SettingsStore> settings)
    : settings_(settings ? std::move(settings) : SettingsStore::inMemory()),
      timers_(std::make_unique<TimerQueue>()),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      scenes_(std::make_unique<SceneManager>(*this)) {
  settings_->reportTo(log_);  // declared before the store, so it outlives it
  settings_->useClock([this] { return time_.unscaledTime(); });  // the clock too
  assert(!gCurrent && "one engine at a time");
  gCurrent = this;
}

Engine::~Engine() {
  // Scenes unload first, while the modules and gCurrent are still there for code that the
  // unloading runs.
  scenes_->unloadAll();
  scenes_.reset();
  modules_.clear();
  gCurrent = nullptr;
}

Engine& Engine::current() {
  if (!gCurrent) std::abort();
  return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::restoreClock(const Time::Clock& clock) {
  time_.time_ = clock.time;
  time_.unscaledTime_ = clock.unscaledTime;
  time_.fixedTime_ = clock.fixedTime;
  time_.sceneLoadTime_ = clock.sceneLoadTime;
  time_.setTimeScale(clock.timeScale);
  time_.frameCount_ = clock.frameCount;
}

void Engine::frame(double realSeconds) {
  frameStartClock_ = time_.clock();
  frameStartPaused_ = appPaused_;
  time_.unscaledDelta_ = realSeconds;
  time_.unscaledTime_ += realSeconds;
  // While the app is paused (in the background, or under a full-screen ad) game time stands
  // still; real time goes on.
  time_.delta_ = appPaused_ ? 0.0 : std::min(realSeconds, double(Time::kMaximumDeltaTime)) * time_.timeScale_;
  time_.time_ += time_.delta_;
  ++time_.frameCount_;

  for (auto& m : modules_) m->beginFrame(*this);
  // runUpdates does not compact the list of all live components, so its holes are closed here once
  // a frame.
  lists_[kLiveList].compact(kLiveList);
  runStarts();

  // Fixed steps catch the physics clock up with scaled time.
  constexpr double kStepEpsilon = 1e-7;
  // With a step of 0.02, fixed time 0.10 and game time 0.15, steps run to 0.12 and 0.14 and the
  // remaining 0.01 carries over. The epsilon keeps rounding from putting off a step that is just
  // due.
  while (time_.fixedTime_ + Time::kFixedDeltaTime <= time_.time_ + kStepEpsilon) {
    time_.fixedTime_ += Time::kFixedDeltaTime;
    time_.inFixedStep_ = true;
    runUpdates(&Component::onFixedUpdate, kFixedUpdatePass);
    for (auto& m : modules_) m->fixedStep(*this);
    time_.inFixedStep_ = false;
  }

  runStarts();
  runUpdates(&Component::onUpdate, kUpdatePass);
  timers_->runDue(time_.time_);
  routines_->resumeFrameWaits();
  runUpdates(&Component::onLateUpdate, kLateUpdatePass);
  for (auto& m : modules_) m->render(*this);
  routines_->resumeEndOfFrame();
  flushDestroys();
  scenes_->processLoads();
  for (auto& m : modules_) m->endFrame(*this);
  settings_->retryUnsaved();
}

void Engine::redraw() {
  for (auto& m : modules_) m->redraw(*this);
}

// Each slot records the component's index in that list, which lets removal go straight to it. The
// list of all takes every component; a pass is skipped once leavePass has set its bit.
void Engine::registerLive(Component& c) {
  static_assert(std::extent_v<decltype(Component::slots_)> == kListCount);
  for (int i = 0; i < kListCount; ++i) {
    if (i != kLiveList && (c.leftPasses_ & (1u << i))) continue;
    auto& items = lists_[i].items;
    c.slots_[i] = static_cast<std::uint32_t>(items.size());
    items.push_back(&c);
  }
  if (!c.started_) pendingStarts_.emplace_back(c);
}

// A slot may be out of date, or unset for a pass the component left, so the entry must still point
// at c before it is cleared.
void Engine::unregisterLive(Component& c) {
  for (int i = 0; i < kListCount; ++i) {
    LiveList& list = lists_[i];
    if (c.slots_[i] < list.items.size() && list.items[c.slots_[i]] == &c) {
      list.items[c.slots_[i]] = nullptr;
      list.hasHoles = true;
    }
  }
}

void Engine::leavePass(Component& c, Pass pass) {
  c.leftPasses_ |= static_cast<std::uint8_t>(1u << pass);
  LiveList& list = lists_[pass];
  if (c.slots_[pass] < list.items.size() && list.items[c.slots_[pass]] == &c) {
    list.items[c.slots_[pass]] = nullptr;
    list.hasHoles = true;
  }
}

void Engine::LiveList::compact(Pass pass) {
  if (!hasHoles) return;
  std::erase(items, nullptr);
  // [A, null, B] becomes [A, B], and B's slot must change from 2 to 1, or unregisterLive would no
  // longer find it.
  for (std::uint32_t i = 0; i < items.size(); ++i) items[i]->slots_[pass] = i;
  hasHoles = false;
}

void Engine::runStarts() {
  // onStart may bring more components live, which join pendingStarts_, so this repeats until none
  // are left. One disabled before its turn is dropped here and queued again by registerLive.
  while (!pendingStarts_.empty()) {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (c && c->live_ && !c->started_) {
        c->started_ = true;
        c->onStart();
      }
    }
  }
}

void Engine::runUpdates(void (Component::*hook)(), Pass pass) {
  LiveList& list = lists_[pass];
  list.compact(pass);
  // Components enabled during this pass wait for the next one.
  const std::size_t count = list.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list.items[i];
    // A component first enabled in onUpdate is already in the late list but has not had onStart,
    // so its first pass comes next frame.
    if (c && c->started_) (c->*hook)();
  }
}

// An object can be queued twice: after the first entry destroys it, the second Ref reads null and
// flushDestroys skips it.
void Engine::destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  pendingDestroyObjects_.emplace_back(object);
}

void Engine::destroy(Component& component) { pendingDestroyComponents_.emplace_back(component); }

void Engine::runDisableHooks(Component& c) {
  if (c.live_) {
    // Cleared before the hook, so onDisable runs once even if the destroy path comes here again.
    c.live_ = false;
    unregisterLive(c);
    c.onDisable();
  }
  c.stopAllRoutines();
}

void Engine::runDestroyHooks(Component& c) {
  runDisableHooks(c);
  if (c.created_) c.onDestroy();
}

void Engine::destroyImmediate(SceneObject& root) {
  std::vector<Ref<SceneObject>> subtree;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    subtree.emplace_back(o);
    for (SceneObject* child : o.transform().children()) collect(*child);
  };
  collect(root);
  destroyAll(subtree);
}

void Engine::destroyScene(Scene& scene) {
  // Every object hears onDisable before any is destroyed, so a component that writes out
  // state when disabled still finds the rest of its scene. Hooks that run meanwhile may
  // create objects in the dying scene: repeat until it is empty.
  while (!scene.objects().empty()) {
    std::vector<Ref<SceneObject>> all;
    for (auto& o : scene.objects()) all.emplace_back(*o);
    destroyAll(all);
  }
}

void Engine::destroyAll(const std::vector<Ref<SceneObject>>& objects) {
  for (auto& ref : objects)
    if (ref) ref->destroyPending_ = true;
  // Hooks may add components, so these loops go by index and read the size afresh each time.
  for (auto& ref : objects)
    if (ref)
      for (std::size_t i = 0; i < ref->components_.size(); ++i) runDisableHooks(*ref->components_[i]);
  for (auto& ref : objects)
    if (ref)
      for (std::size_t i = 0; i < ref->components_.size(); ++i)
        if (ref->components_[i]->created_) ref->components_[i]->onDestroy();
  for (auto& ref : objects) {
    SceneObject* o = ref.get();
    if (!o) continue;
    SceneObject* parent = o->transform().parent();
    // Only the top of a dying subtree needs unlinking: if A survives and its child B dies with B's
    // child C, B is taken out of A's children while C's link to B stays.
    const bool parentDies = std::any_of(objects.begin(), objects.end(), [&](auto& r) { return r.get() == parent; });
    if (parent && !parentDies) {
      std::erase(parent->transform().children_, o);
      o->transform_.parent_ = nullptr;
    }
  }
  // Free children before parents.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    if (SceneObject* o = it->get()) o->scene().release(*o);
}

void Engine::flushDestroys() {
  while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      runDestroyHooks(*c);
      // The hook itself may have destroyed the component, so the Ref is read again before the
      // component is erased from its object.
      if ((c = ref.get())) {
        auto& list = c->object_->components_;
        std::erase_if(list, [&](auto& p) { return p.get() == c; });
      }
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& ref : objects)
      if (SceneObject* o = ref.get()) destroyImmediate(*o);
  }
}

void Engine::deferSync(SceneObject& object) { batchObjects_.emplace_back(object); }

Engine::BuildBatch::~BuildBatch() {
  // With nested batches only the outermost one brings the count to 0 and flushes.
  if (--engine_.batchDepth_ == 0) engine_.flushBatch();
}

void Engine::flushBatch() {
  while (!batchObjects_.empty()) {
    auto objects = std::move(batchObjects_);
    batchObjects_.clear();
    for (auto& ref : objects)
      if (SceneObject* o = ref.get()) o->syncComponents();
  }
}

void Engine::beginSceneLoad() { time_.sceneLoadTime_ = time_.time_; }

void Engine::setAppPaused(bool paused) {
  appPaused_ = paused;
  LiveList& live = lists_[kLiveList];
  // Compacting first makes each snapshot index match the live list. Components that go live during
  // the loop are appended past the snapshot and do not hear this change.
  live.compact(kLiveList);
  const auto snapshot = live.items;
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    // A handler may disable later components; only live ones hear it.
    if (i < live.items.size() && live.items[i] == snapshot[i] && snapshot[i]) snapshot[i]->onAppPause(paused);
  }
}

}  // namespace engine
