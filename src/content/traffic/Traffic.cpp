/*
 * Sets up the town's traffic as one scene object whose component gets a route planner over the
 * city, a car count, a seed and a list of car-building callbacks. No car is built here; each
 * callback builds one when it is called.
 */
#include "content/traffic/Traffic.h"

#include <array>

#include "content/traffic/CityRoutePlanner.h"
#include "content/traffic/CivilianCar.h"
#include "game/traffic/TrafficSystem.h"

namespace content {

namespace {

// Sedan and Hatchback are listed twice, so each fills 16 of the 56 entries built below.
constexpr std::array kModels{CivilianModel::Sedan, CivilianModel::Hatchback, CivilianModel::Pickup,
                             CivilianModel::Sedan, CivilianModel::Van,       CivilianModel::Taxi,
                             CivilianModel::Hatchback};
constexpr std::array kPaints{
    engine::Color{0.72f, 0.1f, 0.1f, 1},  engine::Color{0.12f, 0.28f, 0.62f, 1}, engine::Color{0.85f, 0.85f, 0.82f, 1},
    engine::Color{0.2f, 0.45f, 0.25f, 1}, engine::Color{0.3f, 0.3f, 0.33f, 1},   engine::Color{0.78f, 0.5f, 0.15f, 1},
    engine::Color{0.5f, 0.62f, 0.7f, 1},  engine::Color{0.08f, 0.08f, 0.1f, 1},
};

}  // namespace

engine::SceneObject& buildTraffic(engine::Scene& scene, std::shared_ptr<const City> city, int count,
                                  std::uint32_t seed) {
  auto& root = scene.createObject("TrafficSystem");
  auto& traffic = root.addComponent<game::TrafficSystem>();
  traffic.planner = std::make_shared<CityRoutePlanner>(std::move(city));
  traffic.carCount = count;
  traffic.seed = seed;
  // Every layer except the city walls counts as an obstacle.
  traffic.obstacleMask = ~(1 << kCityWallLayer);
  // Models and paints run through lists of co-prime lengths, so neighbours rarely match.
  for (std::size_t i = 0; i < kModels.size() * kPaints.size(); ++i) {
    CivilianCarLook look;
    // With 7 models and 8 paints, i = 7 pairs the first model with the last paint, and no pair of
    // list positions repeats within the 56.
    look.model = kModels[i % kModels.size()];
    look.paint = look.model == CivilianModel::Taxi ? engine::Color{0.98f, 0.78f, 0.05f, 1} : kPaints[i % kPaints.size()];
    // The look is captured by value because the callback outlives this loop iteration.
    traffic.carModels.push_back([look](engine::SceneObject& car) { buildCivilianCar(car, look); });
  }
  return root;
}

}  // namespace content
