// From nothing to the first splash frame without a window, as `patrol --headless` starts.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "content/Scenes.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/shell/ModeId.h"

namespace {

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Also counts the CPU of every thread the start set going (work in the background is still
// start-up work), up to the end of the engine's teardown, which waits for such threads.
void BM_StartToFirstSplashFrame(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    const double cpuBefore = processCpuSeconds();
    auto engine = std::make_unique<engine::Engine>();
    engine->addModule<engine::Input>();
    engine->addModule<engine::UiModule>(false);
    engine->addModule<engine::PhysicsModule>();
    engine->addModule<engine::NavModule>();
    engine->addModule<engine::RenderModule>();
    engine->addModule<engine::AudioModule>();
    content::registerScenes(*engine);
    engine->scenes().loadScene(game::scenes::kSplash);
    engine->frame(1.0 / 60);
    engine->frame(1.0 / 60);  // the load takes effect at the end of the first
    benchmark::DoNotOptimize(engine->scenes().activeScene());
    state.PauseTiming();  // the engine's teardown is not part of the start
    engine.reset();
    cpu += processCpuSeconds() - cpuBefore;
    state.ResumeTiming();
  }
  state.counters["process_cpu_ms"] = benchmark::Counter(1000 * cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
