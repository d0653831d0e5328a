/*
 * Times the generated town at two scales: building the whole of it, as a bare layout or as a
 * loaded scene, and asking a finished one for routes and nearest lanes. Everything starts from one
 * plan, read from city.json on first use and then shared for the life of the process. The query
 * benchmarks draw their points from generators with fixed seeds, so their inputs repeat from run
 * to run.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"

namespace {

const content::CityConfig& shippedPlan() {
  static const content::CityConfig config = content::loadCityConfig(content::dataFile("city.json"));
  return config;
}

void BM_CityLayout(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::generateCity(shippedPlan()));
}
BENCHMARK(BM_CityLayout)->Unit(benchmark::kMillisecond);

// Layout plus scene instantiation: meshes merged, renderers and static colliders made.
void BM_CityLayoutAndScene(benchmark::State& state) {
  engine::Engine engine;
  engine.addModule<engine::RenderModule>();
  engine.addModule<engine::PhysicsModule>();
  const int index = engine.scenes().registerFixture("city", [](engine::Scene& scene) {
    content::buildCity(scene, content::generateCity(shippedPlan()));
  });
  for (auto _ : state) {
    engine.scenes().loadScene(index);
    engine.frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_CityLayoutAndScene)->Unit(benchmark::kMillisecond);

void BM_CityRouteAcrossTown(benchmark::State& state) {
  // Static because the benchmark library may call this function several times while it settles on
  // an iteration count; the town is generated only on the first call.
  static const content::City city = content::generateCity(shippedPlan());
  std::mt19937 rng(5);
  for (auto _ : state) {
    const auto from = city.graph.randomDestination(rng), to = city.graph.randomDestination(rng);
    benchmark::DoNotOptimize(city.graph.route(from->position, to->position));
  }
}
BENCHMARK(BM_CityRouteAcrossTown)->Unit(benchmark::kMicrosecond);

void BM_CityNearestLane(benchmark::State& state) {
  static const content::City city = content::generateCity(shippedPlan());
  std::mt19937 rng(9);
  for (auto _ : state) benchmark::DoNotOptimize(city.graph.nearestLane(city.graph.randomDestination(rng)->position));
}
BENCHMARK(BM_CityNearestLane)->Unit(benchmark::kMicrosecond);

}  // namespace
