// From nothing to the first splash frame without a window, as `patrol --headless` starts.
#include <benchmark/benchmark.h>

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

void BM_StartToFirstSplashFrame(benchmark::State& state) {
  for (auto _ : state) {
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
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
