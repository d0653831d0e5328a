#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

struct RoutineEntry {
  Component* owner = nullptr;
  std::string name;
  std::uint64_t id = 0;
  Routine routine;
  WaitRequest::Kind kind = WaitRequest::Kind::NextFrame;
  double until = 0;
  std::uint64_t afterFrame = 0;  // resumes only in a later frame than this
  bool stopped = false;
  bool running = false;
};

// Runs the waiting routines of every component at their points in the frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  std::uint64_t start(Component& owner, std::string name, Routine routine);
  void stop(RoutineEntry& entry);
  // After onUpdate: next-frame, scaled and real-time waits that are over.
  void resumeFrameWaits();
  // After rendering: routines waiting for the end of the frame.
  void resumeEndOfFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  void run(RoutineEntry& entry);
  void finish(RoutineEntry& entry);
  void compact();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  std::vector<RoutineEntry*> endOfFrameWaiting_;  // while resuming them
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
