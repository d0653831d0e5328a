// One frame (one physics step with the AI drivers before it) of the town with the player's
// police car, without and with its traffic.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>

#include "content/car/PoliceCar.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/traffic/Traffic.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "game/traffic/TrafficSystem.h"

namespace {

// Where the player is: at the station among the traffic, or far out of town, where every
// traffic car is out of its sight and follows its lane without wheels.
enum class PlayerAt { Station, OutOfTown };

struct TownWithTraffic {
  engine::Engine engine;
  engine::Ref<game::TrafficSystem> traffic;

  explicit TownWithTraffic(int cars, PlayerAt at = PlayerAt::Station) {
    engine.addModule<engine::Input>();
    engine.addModule<engine::PhysicsModule>();
    engine.addModule<engine::AudioModule>();
    const int index = engine.scenes().registerFixture("traffic", [this, cars, at](engine::Scene& scene) {
      const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
      const auto& town = content::buildCity(scene, city).getComponent<content::CityMap>()->city;
      auto& player = content::buildPoliceCar(scene, content::CarLook{}, content::patrolCarSetting(scene.engine()),
                                             content::patrolCarChassis());
      player.setTag("Player");
      if (const content::Place* spawn = city.graph.place("spawn_player"))
        player.transform().setPositionAndRotation(spawn->position, spawn->rotation());
      if (at == PlayerAt::OutOfTown) {
        // Parked on a slab of its own, kilometres from the nearest lane.
        const engine::Vec3 away = city.bounds.centre().x * engine::kRight + engine::Vec3(0, 0, -5000);
        auto& slab = scene.createObject("FarSlab").addComponent<engine::BoxCollider>();
        slab.setSize(engine::Vec3(40, 1, 40));
        slab.transform().setPosition(away - engine::Vec3(0, 0.5f, 0));
        player.transform().setPosition(away + engine::Vec3(0, 0.05f, 0));
      }
      traffic = content::buildTraffic(scene, town, cars, 7).getComponent<game::TrafficSystem>();
    });
    engine.scenes().loadScene(index);
    for (int i = 0; i < 150; ++i) engine.frame(0.02);  // settled and under way
  }

  int laneFollowing() const {
    int n = 0;
    if (const game::TrafficSystem* t = traffic.get())
      for (const auto& car : t->cars()) n += car && car->laneFollowing();
    return n;
  }
};

// Seconds of CPU this thread has used: what a step costs, whatever else keeps a shared machine busy.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One frame of the town with `cars` traffic cars; each run with traffic also reports what one
// of its cars adds to the step of the town alone in CPU time (the run without traffic comes
// first), and how many of them follow their lanes without wheels.
void townStep(benchmark::State& state, PlayerAt at, double& emptyTownSeconds) {
  const int cars = static_cast<int>(state.range(0));
  TownWithTraffic town(cars, at);
  const double start = threadCpuSeconds();
  for (auto _ : state) town.engine.frame(0.02);
  const double step = (threadCpuSeconds() - start) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  if (cars == 0) emptyTownSeconds = step;
  else if (emptyTownSeconds >= 0) state.counters["per_car_us"] = (step - emptyTownSeconds) / cars * 1e6;
  state.counters["lane_following"] = town.laneFollowing();
  state.SetLabel(std::to_string(cars) + " traffic cars");
}

// The player at the station: the cars near it drive on their wheels, the far ones without.
void BM_TownPhysicsAndTrafficStep(benchmark::State& state) {
  static double emptyTownSeconds = -1;
  townStep(state, PlayerAt::Station, emptyTownSeconds);
}
BENCHMARK(BM_TownPhysicsAndTrafficStep)->Arg(0)->Arg(24)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// The player far out of town: every traffic car follows its lane, so per_car_us is what one
// car far from the player costs.
void BM_TownFarTrafficStep(benchmark::State& state) {
  static double emptyTownSeconds = -1;
  townStep(state, PlayerAt::OutOfTown, emptyTownSeconds);
}
BENCHMARK(BM_TownFarTrafficStep)->Arg(0)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
