#pragma once
// The shipped town and builders for the pieces of a traffic scene, on the car tests' fixture
// (a headless engine, an empty fixture scene, one physics step per step()).
#include <memory>

#include "../car/CarFixture.h"

#include "content/city/City.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/traffic/CityRoutePlanner.h"
#include "content/traffic/CivilianCar.h"
#include "game/traffic/AiCarDriver.h"
#include "game/traffic/TrafficRandom.h"

inline std::shared_ptr<const content::City> shippedTown() {
  static const auto city =
      std::make_shared<const content::City>(content::generateCity(content::loadCityConfig(content::dataFile("city.json"))));
  return city;
}

inline std::shared_ptr<const content::CityRoutePlanner> townPlanner() {
  static const auto planner = std::make_shared<const content::CityRoutePlanner>(shippedTown());
  return planner;
}

// The car tests' engine and fixture scene, with the town and civilian cars.
struct TrafficFixture : CarFixture {
  void town() {
    build([](engine::Scene& s) { content::buildCity(s, *shippedTown()); });
  }

  // A civilian car standing at `at` facing `forward`, with a driver when `planner` is given.
  engine::SceneObject& car(engine::Vec3 at, engine::Vec3 forward, std::shared_ptr<const game::RoutePlanner> planner,
                           game::AiCarDriver::RouteChoice choice = game::AiCarDriver::RouteChoice::Cruise,
                           content::CivilianModel model = content::CivilianModel::Sedan) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject("Car");
      content::buildCivilianCar(o, {model, {0.2f, 0.3f, 0.7f, 1}});
      o.transform().setPositionAndRotation(at + engine::Vec3(0, 0.05f, 0), engine::lookRotation(forward));
      if (planner) {
        auto& driver = o.addComponent<game::AiCarDriver>();
        driver.planner = std::move(planner);
        driver.routeChoice = choice;
      }
      return o;
    });
  }

  static game::AiCarDriver& driver(engine::SceneObject& car) { return *car.getComponent<game::AiCarDriver>(); }
  static engine::Rigidbody& rigidbody(engine::SceneObject& car) { return *car.getComponent<engine::Rigidbody>(); }
  static float speed(engine::SceneObject& car) { return glm::length(rigidbody(car).velocity()); }
};
