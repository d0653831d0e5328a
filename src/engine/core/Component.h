#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;
class OperationTable;
struct RoutineEntry;

// Names one operation of one component class for timed calls, so that a call can be
// cancelled by the operation it runs.
struct OperationKey {
  std::string bytes;
  bool operator==(const OperationKey&) const = default;

  template <class Self>
  static OperationKey of(void (Self::*fn)()) {
    OperationKey k;
    k.bytes = typeid(Self).name();
    k.bytes.push_back('#');
    k.bytes.append(reinterpret_cast<const char*>(&fn), sizeof fn);
    return k;
  }
};

// Base of every behaviour attached to a scene object. The hooks are called by the engine at
// the moments "One frame" in docs/ARCHITECTURE.md lists; components never call them on each other.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (onEnable has run, onDisable has not).
  bool isActiveAndEnabled() const { return live_; }

  // The class name without namespaces, e.g. "VehicleControl".
  std::string typeName() const;

  // Operations callable by name (scene controls, animation events, automation).
  virtual void exposeOperations(OperationTable&) {}

  // --- timed calls on scaled time; they die with the component, not with deactivation ---
  template <class Self>
  void invoke(void (Self::*fn)(), float delay) {
    scheduleCall(OperationKey::of(fn), [self = static_cast<Self*>(this), fn] { (self->*fn)(); },
                 delay, -1.0f);
  }
  template <class Self>
  void invokeRepeating(void (Self::*fn)(), float delay, float rate) {
    scheduleCall(OperationKey::of(fn), [self = static_cast<Self*>(this), fn] { (self->*fn)(); },
                 delay, rate);
  }
  template <class Self>
  void cancelInvoke(void (Self::*fn)()) {
    cancelCalls(OperationKey::of(fn));
  }
  template <class Self>
  bool isInvoking(void (Self::*fn)()) const {
    return hasCalls(OperationKey::of(fn));
  }
  void cancelAllInvokes();
  bool isInvokingAny() const;

  // --- waiting routines; all stop when the object is deactivated or destroyed ---
  // Runs the routine at once up to its first co_await. Returns an id for stopRoutine.
  std::uint64_t startRoutine(Routine routine);
  std::uint64_t startRoutine(std::string name, Routine routine);
  void stopRoutine(std::string_view name);
  void stopRoutine(std::uint64_t id);
  void stopAllRoutines();
  bool isRoutineRunning(std::string_view name) const;
  std::size_t runningRoutineCount() const;

  // --- hooks ---
  // The three frame hooks here do nothing but leave the component out of their pass from then
  // on, so a class that does not override one costs that pass nothing.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFixedUpdate();
  virtual void onUpdate();
  virtual void onLateUpdate();
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onAppPause(bool /*paused*/) {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class RoutineScheduler;

  void scheduleCall(OperationKey key, std::function<void()> fn, float delay, float rate);
  void cancelCalls(const OperationKey& key);
  bool hasCalls(const OperationKey& key) const;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  std::uint32_t slots_[4] = {};   // positions in the engine's live lists while live
  std::uint8_t leftPasses_ = 0;  // one bit for each frame pass the class does not take part in
  std::vector<RoutineEntry*> routines_;
};

}  // namespace engine
