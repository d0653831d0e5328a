/*
 * Times the engine core with nearly empty work, so that the cost of frames, timed calls, routines
 * and settings writes stands out. The first three share a world with one empty scene, filled with
 * counters before the timed loop begins. Settings writes need no world and go to a store in a
 * temporary directory instead.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/TimerQueue.h"

namespace {

struct Counter : engine::Component {
  int n = 0;
  void onUpdate() override { ++n; }
  void tick() { ++n; }
  engine::Routine loop() {
    while (true) {
      ++n;
      co_await engine::nextFrame();
    }
  }
};

struct BenchWorld {
  engine::Engine engine;
  engine::Scene* scene;
  BenchWorld() {
    engine.scenes().registerScene(0, "bench", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    scene = engine.scenes().activeScene();
  }
  std::vector<Counter*> spawn(int count) {
    std::vector<Counter*> out;
    for (int i = 0; i < count; ++i) out.push_back(&scene->createObject("c").addComponent<Counter>());
    return out;
  }
};

void BM_FrameWith10kUpdatingComponents(benchmark::State& state) {
  BenchWorld w;
  w.spawn(10000);
  w.engine.frame(1.0 / 60);
  for (auto _ : state) w.engine.frame(1.0 / 60);
}
BENCHMARK(BM_FrameWith10kUpdatingComponents);

void BM_ScheduleAndCancelTimedCalls(benchmark::State& state) {
  BenchWorld w;
  auto counters = w.spawn(1000);
  for (auto _ : state) {
    for (Counter* c : counters) c->invoke(&Counter::tick, 1.0f);
    // Cancelling comes before the frame, so the one-second delay never runs out and every
    // iteration schedules the same 1000 calls afresh.
    for (Counter* c : counters) c->cancelInvoke(&Counter::tick);
    w.engine.frame(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ScheduleAndCancelTimedCalls);

void BM_ResumeRoutines(benchmark::State& state) {
  BenchWorld w;
  const int count = static_cast<int>(state.range(0));
  for (Counter* c : w.spawn(count)) c->startRoutine(c->loop());
  for (auto _ : state) w.engine.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeRoutines)->Arg(1000)->Arg(10000);

void BM_SettingsWrite(benchmark::State& state) {
  // The process id in the name keeps two runs at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("patrol-bench-" + std::to_string(::getpid()));
  engine::Log log;
  {
    auto store = engine::SettingsStore::openFile(dir / "settings.db", log);
    int i = 0;
    // The value grows with each iteration, so no write repeats the one before it.
    for (auto _ : state) store->setInt("Coins", ++i);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWrite);

}  // namespace
