#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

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

// A game run writes a few dozen settings, then quits. One durable write, timed over runs of
// kWritesPerRun writes, the store closed and opened between runs (untimed). Arg 1: the log
// (settings.db-wal) stays between runs, as the store keeps it; arg 0: it is removed at every
// close, as SQLite does by default, so each run grows a new one.
constexpr int kWritesPerRun = 20;

void BM_SettingsWriteAcrossRuns(benchmark::State& state) {
  const bool keepLog = state.range(0) == 1;
  const auto dir = std::filesystem::temp_directory_path() / ("patrol-bench-runs-" + std::to_string(::getpid()));
  const auto file = dir / "settings.db";
  engine::Log log;
  auto store = engine::SettingsStore::openFile(file, log);
  int i = 0;
  for (auto _ : state) {
    store->setInt("Coins", ++i);
    if (i % kWritesPerRun == 0) {
      state.PauseTiming();
      store.reset();
      if (!keepLog)
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
      store = engine::SettingsStore::openFile(file, log);
      state.ResumeTiming();
    }
  }
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWriteAcrossRuns)->ArgName("keepLog")->Arg(0)->Arg(1);

// What a durable write cannot beat: one log frame (a page and its header) appended to a file,
// then fdatasync. The file starts anew every kWritesPerRun appends, as a run's log would.
void BM_AppendAndFdatasync(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / ("patrol-bench-append-" + std::to_string(::getpid()));
  constexpr std::size_t kFrameBytes = 4096 + 24;
  const std::vector<char> frame(kFrameBytes, 'x');
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  int i = 0;
  for (auto _ : state) {
    if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) state.SkipWithError("write");
    ::fdatasync(fd);
    if (++i % kWritesPerRun == 0) {
      state.PauseTiming();
      ::close(fd);
      std::filesystem::remove(file);
      fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
      state.ResumeTiming();
    }
  }
  ::close(fd);
  std::filesystem::remove(file);
}
BENCHMARK(BM_AppendAndFdatasync);

}  // namespace
