/*
 * Runs coroutines for components: start() runs one to its first wait, run() records what it waits
 * for, and the two resume methods continue those that are due. The scheduler owns the entries
 * while each owner keeps plain pointers to them; stopped entries stay in the list until compact()
 * runs after a resume loop.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr double kWaitEpsilon = 1e-7;
}

std::uint64_t RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = &owner;
  entry->name = std::move(name);
  entry->id = nextId_++;
  entry->routine = std::move(routine);
  RoutineEntry& e = *entry;
  entries_.push_back(std::move(entry));
  owner.routines_.push_back(&e);
  run(e);
  return e.id;
}

void RoutineScheduler::run(RoutineEntry& e) {
  // Destroying a coroutine that is still executing is undefined behaviour, so while this is set
  // stop() only marks the entry, and finish() releases it after the yield.
  e.running = true;
  e.routine.resume();
  e.running = false;
  if (e.stopped || e.routine.done()) {
    finish(e);
    return;
  }
  const WaitRequest& r = e.routine.request();
  e.kind = r.kind;
  // A wait(0) begun in frame 10 has already reached its time, but this holds it back until frame
  // 11.
  e.afterFrame = time_.frameCount();
  if (r.kind == WaitRequest::Kind::Scaled) e.until = time_.time() + r.seconds;
  if (r.kind == WaitRequest::Kind::Realtime) e.until = time_.unscaledTime() + r.seconds;
}

void RoutineScheduler::finish(RoutineEntry& e) {
  if (!e.stopped) {
    e.stopped = true;
    std::erase(e.owner->routines_, &e);
  }
  e.routine = Routine{};
}

void RoutineScheduler::stop(RoutineEntry& e) {
  if (e.stopped) return;
  e.stopped = true;
  std::erase(e.owner->routines_, &e);
  if (!e.running) e.routine = Routine{};  // a running routine is released when it yields
}

void RoutineScheduler::resumeFrameWaits() {
  // Routines started during the loop are appended past count and wait for a later call.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.stopped || e.kind == WaitRequest::Kind::EndOfFrame) continue;
    if (time_.frameCount() <= e.afterFrame) continue;
    const bool ready = e.kind == WaitRequest::Kind::NextFrame ||
                       (e.kind == WaitRequest::Kind::Scaled && time_.time() + kWaitEpsilon >= e.until) ||
                       (e.kind == WaitRequest::Kind::Realtime &&
                        time_.unscaledTime() + kWaitEpsilon >= e.until);
    if (ready) run(e);
  }
  compact();
}

void RoutineScheduler::resumeEndOfFrame() {
  // The list's room is kept from frame to frame (taken while in use, should a routine resume
  // the end of the frame itself).
  std::vector<RoutineEntry*> waiting = std::move(endOfFrameWaiting_);
  waiting.clear();
  for (auto& e : entries_)
    if (!e->stopped && e->kind == WaitRequest::Kind::EndOfFrame) waiting.push_back(e.get());
  for (RoutineEntry* e : waiting)
    if (!e->stopped) run(*e);
  endOfFrameWaiting_ = std::move(waiting);
  compact();
}

void RoutineScheduler::compact() {
  // A running entry stays even when stopped, because run() still uses it further up the stack.
  std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
}

}  // namespace engine
