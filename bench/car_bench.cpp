// One physics step of the test track: the player's police car alone, and with more police
// cars driving circles around it (each with its own controller, wheels, lamps and sounds).
#include <benchmark/benchmark.h>

#include "content/Scenes.h"
#include "content/car/PoliceCar.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"
#include "game/car/VehicleControl.h"

namespace {

struct TrackWorld {
  engine::Engine engine;

  explicit TrackWorld(int extraCars) {
    engine.addModule<engine::Input>();
    engine.addModule<engine::PhysicsModule>();
    engine.addModule<engine::AudioModule>();
    content::registerScenes(engine);
    engine.scenes().loadScene(*engine.scenes().indexOf("track"));
    engine.frame(0.02);
    spawn(extraCars);
    for (int i = 0; i < 100; ++i) engine.frame(0.02);  // settled and under way
  }

  // Cars on a grid 40 m apart ahead of the start, each turning slow circles.
  void spawn(int count) {
    engine::Scene& scene = *engine.scenes().activeScene();
    std::vector<game::VehicleControl*> cars;
    {
      engine::Engine::BuildBatch batch(engine);
      for (int i = 0; i < count; ++i) {
        content::CarLook look;
        look.name = "PoliceCar" + std::to_string(i);
        auto& car = content::buildPoliceCar(scene, look, content::patrolCarSetting(engine), content::patrolCarChassis());
        car.transform().setPosition({-100.0f + 40.0f * float(i % 6), 0.05f, -500.0f + 40.0f * float(i / 6)});
        cars.push_back(car.getComponent<game::VehicleControl>());
      }
    }
    for (auto* car : cars) {
      car->activeControl = true;
      car->accelFwd = 0.1f;
      car->steerAmount = 1;
    }
  }
};

void BM_TrackPhysicsStep(benchmark::State& state) {
  TrackWorld world(static_cast<int>(state.range(0)));
  for (auto _ : state) world.engine.frame(0.02);
  state.SetLabel(std::to_string(state.range(0) + 1) + " cars");
}
BENCHMARK(BM_TrackPhysicsStep)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
