// One frame of the town with the six mission vehicles cruising under their AI drivers, with
// and without their flip checks (one short ray a physics step each).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/missions/Ambulance.h"
#include "content/missions/MayorsCar.h"
#include "content/missions/Motorbike.h"
#include "content/missions/RobbersCar.h"
#include "content/missions/RobbersVan.h"
#include "content/missions/TerroristVan.h"
#include "content/traffic/CityRoutePlanner.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "game/traffic/AiCarDriver.h"

namespace {

using Builder = engine::SceneObject& (*)(engine::Scene&, const std::string&);
// The order matters: the first builder's vehicle stands at spawn_1, the sixth at spawn_6.
constexpr Builder kVehicles[] = {content::buildMotorbike, content::buildRobbersCar,  content::buildRobbersVan,
                                 content::buildTerroristVan, content::buildMayorsCar, content::buildAmbulance};

// The whole town is built, loaded and settled in the constructor, so a benchmark that makes one
// before its loop times frames alone.
struct TownWithMissionVehicles {
  engine::Engine engine;

  explicit TownWithMissionVehicles(bool flipChecks) {
    engine.addModule<engine::PhysicsModule>();
    engine.addModule<engine::AudioModule>();
    const int index = engine.scenes().registerFixture("missions", [flipChecks](engine::Scene& scene) {
      // Held by shared_ptr because the planner made from it below is in turn shared by the
      // drivers, which use it after this function has returned.
      auto city = std::make_shared<const content::City>(
          content::generateCity(content::loadCityConfig(content::dataFile("city.json"))));
      content::buildCity(scene, *city);
      auto planner = std::make_shared<const content::CityRoutePlanner>(city);
      int spawn = 1;
      for (Builder build : kVehicles) {
        // The number moves on even when the place is missing, so a gap costs only its own vehicle:
        // without spawn_3 the robbers' van is left out and the next builder still takes spawn_4.
        const content::Place* at = city->graph.place("spawn_" + std::to_string(spawn++));
        if (!at) continue;
        auto& vehicle = build(scene, "Untagged");
        // Set down 5 cm above the place, to drop onto its wheels during the settling frames.
        vehicle.transform().setPositionAndRotation(at->position + engine::Vec3(0, 0.05f, 0), at->rotation());
        // A builder added to kVehicles must give its vehicle an AiCarDriver, and a child named
        // FlipCheck for the run without checks.
        auto& driver = *vehicle.getComponent<game::AiCarDriver>();
        driver.planner = planner;
        driver.routeChoice = game::AiCarDriver::RouteChoice::Cruise;
        if (!flipChecks) vehicle.findChild("FlipCheck")->setActive(false);
      }
    });
    engine.scenes().loadScene(index);
    // 150 frames of 0.02 s are 3 s of game time.
    for (int i = 0; i < 150; ++i) engine.frame(0.02);  // settled and under way
  }
};

void BM_TownWithMissionVehiclesStep(benchmark::State& state) {
  TownWithMissionVehicles town(state.range(0) != 0);
  for (auto _ : state) town.engine.frame(0.02);
  state.SetLabel(state.range(0) ? "with flip checks" : "without flip checks");
}
// Arg 0 is the baseline; what arg 1 takes beyond it is the cost of the flip checks.
BENCHMARK(BM_TownWithMissionVehiclesStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
