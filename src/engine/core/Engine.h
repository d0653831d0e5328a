#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/core/EngineModule.h"
#include "engine/core/EventChannel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace engine {

class TimerQueue;
class RoutineScheduler;

// The engine: owns time, scenes, the settings store, device facts, channels and the plugged-in
// modules, and runs one frame at a time in the documented order. One engine exists at a time;
// Engine::current() reaches it from code that has no object at hand (singleton lookups).
class Engine {
 public:
  explicit Engine(std::unique_ptr<SettingsStore> settings = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  Time& time() { return time_; }
  SceneManager& scenes() { return *scenes_; }
  SettingsStore& settings() { return *settings_; }
  Device& device() { return device_; }
  Log& log() { return log_; }
  EventChannels& channels() { return channels_; }

  template <class M, class... Args>
  M& addModule(Args&&... args) {
    auto m = std::make_unique<M>(std::forward<Args>(args)...);
    M& ref = *m;
    modules_.push_back(std::move(m));
    return ref;
  }
  template <class M>
  M* module() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<M*>(m.get())) return t;
    return nullptr;
  }

  // Runs one frame that took `realSeconds` of wall-clock time.
  void frame(double realSeconds);
  // Draws the last frame's picture again without running one: no time passes and nothing
  // moves (a paused replay still shows, and its camera may still be turned).
  void redraw();
  // The clock as this frame began (as the last one left it), and whether the app was paused
  // then: with the frame's length, all a recording needs to run the frame again.
  const Time::Clock& clockAtFrameStart() const { return frameStartClock_; }
  bool appPausedAtFrameStart() const { return frameStartPaused_; }
  // Between frames: the clock goes on from `clock`, as if the frames before had run.
  void restoreClock(const Time::Clock& clock);

  // Destroys at the end of the frame (onDisable, onDestroy, then gone).
  void destroy(SceneObject& object);
  void destroy(Component& component);

  // While a build batch is open, activation hooks wait; closing the last batch runs them in
  // creation order. Scene loads build inside a batch, so a builder can set fields after
  // adding components, before onCreate runs.
  class BuildBatch {
   public:
    explicit BuildBatch(Engine& e) : engine_(e) { ++engine_.batchDepth_; }
    ~BuildBatch();
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;

   private:
    Engine& engine_;
  };
  bool inBuildBatch() const { return batchDepth_ > 0; }

  // The app lost (true) or regained (false) the foreground. While paused, game time stands still.
  void setAppPaused(bool paused);
  bool appPaused() const { return appPaused_; }

  // Internals used by components and objects.
  TimerQueue& timers() { return *timers_; }
  RoutineScheduler& routines() { return *routines_; }
  void registerLive(Component& c);
  void unregisterLive(Component& c);
  // The frame passes, and the list of every live component.
  enum Pass : std::uint8_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kLiveList, kListCount };
  // Leaves a component out of a pass for good: its class does not override that hook.
  void leavePass(Component& c, Pass pass);
  void deferSync(SceneObject& object);
  void beginSceneLoad();
  // Runs the destroy path of the object and its subtree now.
  void destroyImmediate(SceneObject& object);
  // Unloads every object of the scene now: all onDisable hooks, then all onDestroy hooks.
  void destroyScene(Scene& scene);

 private:
  void runStarts();
  void runUpdates(void (Component::*hook)(), Pass pass);
  void flushDestroys();
  void runDisableHooks(Component& c);
  void runDestroyHooks(Component& c);
  void destroyAll(const std::vector<Ref<SceneObject>>& objects);
  void flushBatch();

  Time time_;
  Log log_;
  Device device_;
  EventChannels channels_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<TimerQueue> timers_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  // Enabled-and-active components, in the order they went live: all of them, and for each
  // pass those that take part in it. Nulls are left by components that went and are compacted.
  struct LiveList {
    std::vector<Component*> items;
    bool hasHoles = false;
    void compact(Pass pass);
  };
  LiveList lists_[kListCount];
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<SceneObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<Ref<SceneObject>> batchObjects_;
  int batchDepth_ = 0;
  bool appPaused_ = false;
  Time::Clock frameStartClock_;
  bool frameStartPaused_ = false;
  std::unique_ptr<SceneManager> scenes_;  // last: its scenes' objects die before the rest
};

}  // namespace engine
