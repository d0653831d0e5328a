// One frame (one physics step with the AI drivers before it) of the town with the player's
// police car, without and with its traffic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/car/PoliceCar.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/traffic/Traffic.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"

namespace {

struct TownWithTraffic {
  engine::Engine engine;

  explicit TownWithTraffic(int cars) {
    engine.addModule<engine::Input>();
    engine.addModule<engine::PhysicsModule>();
    engine.addModule<engine::AudioModule>();
    const int index = engine.scenes().registerFixture("traffic", [cars](engine::Scene& scene) {
      const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
      const auto& town = content::buildCity(scene, city).getComponent<content::CityMap>()->city;
      auto& player = content::buildPoliceCar(scene, content::CarLook{}, content::patrolCarSetting(scene.engine()),
                                             content::patrolCarChassis());
      player.setTag("Player");
      if (const content::Place* spawn = city.graph.place("spawn_player"))
        player.transform().setPositionAndRotation(spawn->position, spawn->rotation());
      content::buildTraffic(scene, town, cars, 7);
    });
    engine.scenes().loadScene(index);
    for (int i = 0; i < 150; ++i) engine.frame(0.02);  // settled and under way
  }
};

// Each run with traffic also reports what one of its cars adds to the step of the town alone
// (the run without traffic comes first).
void BM_TownPhysicsAndTrafficStep(benchmark::State& state) {
  static double emptyTownSeconds = -1;
  const int cars = static_cast<int>(state.range(0));
  TownWithTraffic town(cars);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) town.engine.frame(0.02);
  const double step = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  if (cars == 0) emptyTownSeconds = step;
  else if (emptyTownSeconds >= 0) state.counters["per_car_us"] = (step - emptyTownSeconds) / cars * 1e6;
  state.SetLabel(std::to_string(cars) + " traffic cars");
}
BENCHMARK(BM_TownPhysicsAndTrafficStep)->Arg(0)->Arg(24)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
