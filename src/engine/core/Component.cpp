/*
 * Links a component to the engine's services, which it reaches through the object it is attached
 * to. Timed calls go to the timer queue and routines to the scheduler, both started with this
 * component as owner, so they can be cancelled or stopped per component. The destructor and the
 * frame hooks test object_ first; the other methods that reach the engine need an attached object.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimerQueue.h"

namespace engine {

Component::~Component() {
  if (object_) {
    stopAllRoutines();
    // Timed calls hold a Ref to us and drop themselves when they come due.
  }
}

void Component::onFixedUpdate() {
  // An override that calls this base version leaves the pass too.
  if (object_) engine().leavePass(*this, Engine::kFixedUpdatePass);
}
void Component::onUpdate() {
  if (object_) engine().leavePass(*this, Engine::kUpdatePass);
}
void Component::onLateUpdate() {
  if (object_) engine().leavePass(*this, Engine::kLateUpdatePass);
}

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The object is told only of a real change, after enabled_ holds the new value.
  object_->syncComponents();
}

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // If demangling fails the mangled name stands in; otherwise engine::SceneObject would give
  // SceneObject.
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const auto pos = name.rfind("::");
  return pos == std::string::npos ? name : name.substr(pos + 2);
}

void Component::scheduleCall(OperationKey key, std::function<void()> fn, float delay, float rate) {
  Engine& e = engine();
  // The queue gets an absolute time: at time 10 a delay of 2 is due at 12. invoke passes a rate of
  // -1, invokeRepeating the caller's own.
  e.timers().add(*this, std::move(key), std::move(fn), e.time().time() + delay, rate);
}

void Component::cancelCalls(const OperationKey& key) { engine().timers().cancel(*this, key); }
bool Component::hasCalls(const OperationKey& key) const { return engine().timers().has(*this, &key); }
void Component::cancelAllInvokes() { engine().timers().cancelAll(*this); }
// A null key asks about calls of any operation.
bool Component::isInvokingAny() const { return engine().timers().has(*this, nullptr); }

std::uint64_t Component::startRoutine(Routine routine) { return startRoutine({}, std::move(routine)); }

std::uint64_t Component::startRoutine(std::string name, Routine routine) {
  // An id of 0 tells the caller that nothing was started.
  if (!routine.valid()) return 0;
  // A routine cannot run on an inactive object (it would be stopped at once anyway).
  if (!object_->activeInHierarchy()) return 0;
  return engine().routines().start(*this, std::move(name), std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
  // Walking a copy keeps the loop valid if stopping takes entries out of routines_. Names may
  // repeat, and each match is stopped.
  auto copy = routines_;
  for (RoutineEntry* e : copy)
    if (e->name == name) engine().routines().stop(*e);
}

void Component::stopRoutine(std::uint64_t id) {
  auto copy = routines_;
  for (RoutineEntry* e : copy)
    if (e->id == id) engine().routines().stop(*e);
}

void Component::stopAllRoutines() {
  auto copy = routines_;
  for (RoutineEntry* e : copy) engine().routines().stop(*e);
}

bool Component::isRoutineRunning(std::string_view name) const {
  for (const RoutineEntry* e : routines_)
    if (e->name == name) return true;
  return false;
}

std::size_t Component::runningRoutineCount() const { return routines_.size(); }

}  // namespace engine
