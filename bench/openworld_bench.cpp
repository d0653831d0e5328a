#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "FrameTimes.h"
#include "HeapCalls.h"
#include "Memory.h"
#include "content/Scenes.h"
#include "content/city/DataFiles.h"
#include "content/city/TownLighting.h"
#include "content/town/CityNavMesh.h"
#include "content/town/DataDirectory.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/HeapArenas.h"
#include "engine/input/Input.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/WindowedPlatform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/level/GameplaylevelManager.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace {

// The heap as the game's main sets it up, before any benchmark starts a thread (the peak
// memory below is the game's, not what earlier benchmarks' threads left in their arenas).
const bool kFewHeapArenas = (engine::useFewHeapArenas(), true);

// A data directory of the run's own, so the navigation mesh is built once and read back after.
void useScratchDataDirectory() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("patrol-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  content::setDataDirectory(dir);
}

// The engine as the game makes it, with or without its window's modules in play (a headless
// run builds no render frames).
void addGameModules(engine::Engine& engine, bool windowed) {
  engine.addModule<engine::Input>();
  engine.addModule<engine::UiModule>(windowed);
  engine.addModule<engine::PhysicsModule>();
  engine.addModule<engine::NavModule>();
  engine.addModule<engine::RenderModule>().setBuildsFramesWithoutBackend(windowed);
  engine.addModule<engine::AudioModule>();
}

constexpr double kHeadlessFrame = 1.0 / 60;  // seconds, as the headless game steps

// Game time kept pace with `frames` headless frames (nothing paused or slowed the world).
bool keptUp(double gameSeconds, std::int64_t frames) {
  constexpr double kSlack = 1e-3;  // seconds: the sum of the frames' rounding
  return gameSeconds >= static_cast<double>(frames) * kHeadlessFrame - kSlack;
}

const content::City& shippedTown() {
  static const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
  return city;
}

const std::shared_ptr<engine::NavMesh>& shippedTownNavMesh() {
  static const std::shared_ptr<engine::NavMesh> mesh = engine::NavMesh::build(content::cityNavMeshInput(shippedTown()));
  return mesh;
}

// The town's roads, junctions and lots made into its navigation mesh, as a first load does.
void BM_OpenWorldNavMeshBuild(benchmark::State& state) {
  const engine::NavMeshBuildInput input = content::cityNavMeshInput(shippedTown());
  std::shared_ptr<engine::NavMesh> mesh;
  for (auto _ : state) {
    mesh = engine::NavMesh::build(input);
    benchmark::DoNotOptimize(mesh.get());
  }
  state.counters["triangles"] = static_cast<double>(input.indices.size() / 3);
  state.counters["polygons"] = mesh ? mesh->polygonCount() : 0;
}
BENCHMARK(BM_OpenWorldNavMeshBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// What every later load does instead: the cached bytes made into a mesh.
void BM_OpenWorldNavMeshFromCache(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = shippedTownNavMesh()->serialize();
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::deserialize(bytes).get());
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenWorldNavMeshFromCache)->Unit(benchmark::kMillisecond);

// One route line refresh: a path between two random road points of the town.
void BM_OpenWorldPathQuery(benchmark::State& state) {
  const auto& mesh = *shippedTownNavMesh();
  std::mt19937 rng(11);
  std::vector<std::pair<engine::Vec3, engine::Vec3>> pairs;
  for (int i = 0; i < 256; ++i)
    pairs.emplace_back(shippedTown().graph.randomDestination(rng)->position,
                       shippedTown().graph.randomDestination(rng)->position);
  std::size_t i = 0, corners = 0;
  for (auto _ : state) {
    const auto& [from, to] = pairs[i++ % pairs.size()];
    const engine::NavPath path = mesh.findPath(from, to);
    corners += path.corners().size();
    benchmark::DoNotOptimize(path.corners().data());
  }
  state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenWorldPathQuery)->Unit(benchmark::kMicrosecond);

// A play scene in its window at 1280 x 720 at the given graphics quality, timed frame by frame
// after `settle` frames; the spread of frame times, the items drawn and the peak memory as
// counters.
template <class Prepare>
void timeWindowedFrames(benchmark::State& state, int sceneIndex, engine::QualityLevel quality, int settle,
                        Prepare prepare) {
  if (const char* d = std::getenv("DISPLAY"); !d || !*d) {
    state.SkipWithError("no display (run under Xvfb)");
    return;
  }
  useScratchDataDirectory();
  bench::restartPeakMemory();
  engine::Engine engine;
  addGameModules(engine, true);
  auto& render = *engine.module<engine::RenderModule>();
  render.setQuality(quality);
  auto platform = engine::WindowedPlatform::create(engine, {1280, 720, false, false});
  if (!platform) {
    state.SkipWithError("no GL window");
    return;
  }
  content::registerScenes(engine);
  prepare(engine, -1);
  engine.scenes().loadScene(sceneIndex);
  const auto frame = [&] {
    platform->pumpEvents();
    engine.frame(1.0 / 60);
  };
  for (int i = 0; i < settle; ++i) {
    frame();
    prepare(engine, i);
  }
  bench::FrameTimes times;
  for (auto _ : state) times.time(frame);
  times.report(state);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["items"] = static_cast<double>(render.frame().items.size());
  state.counters["peak_MB"] = bench::peakMemoryMB();
}

// The open world drawn at 1280 x 720 as a player sees it at the start: the town from the chase
// camera, the minimap's second view, the route line and the HUD, at the graphics quality given
// (0 low, 1 medium, 2 high). Reports the spread of frame times and the peak memory of the
// windowed open world.
void BM_OpenWorldFrame(benchmark::State& state) {
  // Loaded, settled, the first route drawn.
  timeWindowedFrames(state, game::scenes::kOpenWorld, static_cast<engine::QualityLevel>(state.range(0)), 30,
                     [](engine::Engine&, int) {});
}
BENCHMARK(BM_OpenWorldFrame)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// The open world's start as in BM_OpenWorldFrame, by day (time 0: the glows are not drawn) and
// at night (time 2: street lamps and their pools, lit windows, market lanterns and every car's
// headlamps added over the picture), at the graphics quality given.
void BM_OpenWorldTimeOfDayFrame(benchmark::State& state) {
  const auto time = static_cast<content::TimeOfDay>(state.range(1));
  timeWindowedFrames(state, game::scenes::kOpenWorld, static_cast<engine::QualityLevel>(state.range(0)), 30,
                     [time](engine::Engine& engine, int frame) {
                       if (frame == 0)
                         if (auto* lighting = content::TownLighting::of(engine)) lighting->startAt(time);
                     });
}
BENCHMARK(BM_OpenWorldTimeOfDayFrame)
    ->ArgNames({"quality", "time"})
    ->ArgsProduct({{0, 2}, {0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// The story's first level during its intro: 0 the flyover after the briefing (what the whole
// intro was before the briefing came), 1 the briefing's news room drawn over it; high quality.
void BM_StoryIntroFrame(benchmark::State& state) {
  constexpr int kStartAt = 60;  // the mission started 1 s after the load
  const int intoIntro = state.range(0) == 1 ? 2 * 60 : 20 * 60;
  timeWindowedFrames(state, game::scenes::kStory, engine::QualityLevel::High, kStartAt + intoIntro,
                     [](engine::Engine& engine, int frame) {
                       if (frame < 0) game::keys::Level.set(engine.settings(), 0);
                       if (frame == kStartAt)
                         if (auto* level = game::GameplaylevelManager::instance.get()) level->LoadMission(0);
                     });
}
BENCHMARK(BM_StoryIntroFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The open world without a window as the headless runs of the game make it, past its first
// frame. The device is offline, so no interstitial comes to pause the game.
std::unique_ptr<engine::Engine> headlessOpenWorld() {
  useScratchDataDirectory();
  auto engine = std::make_unique<engine::Engine>();
  engine->device().setOnline(false);
  addGameModules(*engine, false);
  content::registerScenes(*engine);
  {
    engine::Engine::BuildBatch batch(*engine);
    content::createAdsManager(engine->scenes().persistentScene());
  }
  engine->scenes().loadScene(game::scenes::kOpenWorld);
  engine->frame(kHeadlessFrame);
  return engine;
}

// Five minutes of the open world without a window, as the headless runs of the game play it:
// the player's car waits at the station while the town's traffic drives. A run whose game
// time falls behind its frames (something paused or slowed it) measured a standing world and
// fails.
void BM_OpenWorldHeadlessFiveMinutes(benchmark::State& state) {
  constexpr double kSeconds = 300;
  double frameSeconds = 0, gameSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = headlessOpenWorld();
    const double gameStart = engine->time().time();
    std::int64_t runFrames = 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (; static_cast<double>(runFrames) * kHeadlessFrame < kSeconds; ++runFrames) engine->frame(kHeadlessFrame);
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    const double ran = engine->time().time() - gameStart;
    gameSeconds += ran;
    frames += runFrames;
    engine.reset();
    state.ResumeTiming();
    if (!keptUp(ran, runFrames)) {
      state.SkipWithError("game time fell behind the frames: the world stood still part of the run");
      return;
    }
  }
  state.counters["frame_us"] = frames ? frameSeconds / static_cast<double>(frames) * 1e6 : 0;
  state.counters["game_s"] = gameSeconds;
  state.counters["x_real_time"] = frameSeconds > 0 ? gameSeconds / frameSeconds : 0;
}
BENCHMARK(BM_OpenWorldHeadlessFiveMinutes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Steady frames of the headless open world, its traffic driving, after ten seconds to settle:
// the calls on the heap a frame makes (allocations and frees, by any library), which a steady
// frame should not make at all, and the peak memory of the headless game.
void BM_OpenWorldHeadlessSteadyFrameHeapCalls(benchmark::State& state) {
  constexpr int kSettleFrames = 600;
  if (!bench::heapCallsCounted()) {
    state.SkipWithError("this build does not count the heap's calls");
    return;
  }
  bench::restartPeakMemory();
  auto engine = headlessOpenWorld();
  for (int i = 0; i < kSettleFrames; ++i) engine->frame(kHeadlessFrame);
  const double gameStart = engine->time().time();
  const bench::HeapCalls before = bench::heapCallsSoFar();
  for (auto _ : state) engine->frame(kHeadlessFrame);
  const bench::HeapCalls after = bench::heapCallsSoFar();
  if (!keptUp(engine->time().time() - gameStart, state.iterations())) {
    state.SkipWithError("game time fell behind the frames: the world stood still part of the run");
    return;
  }
  const auto perFrame = [&](std::uint64_t calls) {
    return static_cast<double>(calls) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  };
  state.counters["allocations_per_frame"] = perFrame(after.allocations - before.allocations);
  state.counters["frees_per_frame"] = perFrame(after.frees - before.frees);
  state.counters["peak_MB"] = bench::peakMemoryMB();
}
BENCHMARK(BM_OpenWorldHeadlessSteadyFrameHeapCalls)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3600);

}  // namespace
