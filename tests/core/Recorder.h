/*
 * Gives the engine tests a way to see which hooks ran and in what order. Hooks tied to a change of
 * state become "label.hook" lines in a journal, while the three update hooks only raise counters,
 * so that frames do not flood it.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TimerQueue.h"

struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
  // Hands over the lines and leaves the journal empty, so the next take shows just what happened
  // since this one.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

class Recorder : public engine::Component {
 public:
  Recorder(Journal& j, std::string name) : journal(j), label(std::move(name)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onFixedUpdate() override { ++fixedUpdates; }
  void onUpdate() override { ++updates; }
  void onLateUpdate() override { ++lateUpdates; }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onAppPause(bool paused) override { note(paused ? "pause" : "resume"); }

  // Held by reference, so the journal must outlive the component.
  Journal& journal;
  std::string label;
  int fixedUpdates = 0, updates = 0, lateUpdates = 0;

 private:
  void note(const char* hook) { journal.add(label + "." + hook); }
};

// Runs frames of 1/60 s.
inline void runFrames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.frame(1.0 / 60.0);
}
// Rounds to whole frames: 2.01 s is 120.6 and runs 121 frames.
inline void runSeconds(engine::Engine& e, double s) { runFrames(e, static_cast<int>(s * 60.0 + 0.5)); }
