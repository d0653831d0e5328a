// The garage's bars tell the truth: on a flat straight at full throttle, a car rated faster
// tops out faster and a car rated quicker gets to 150 sooner.
#include <iostream>

#include "PlayFixture.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/city/DataFiles.h"
#include "engine/physics/BoxCollider.h"
#include "game/car/VehicleControl.h"

namespace {

using content::CatalogueCar;

struct DriveFigures {
  float topSpeed = 0;        // speed units
  double zeroTo150 = 1e9;    // seconds
  bool keptItsWheels = true;  // upright and on the straight all the way
};

struct CatalogueDrive : PlayFixture {
  static constexpr double kRunSeconds = 25;

  // Flat asphalt along +z in tiles, so contacts stay precise far down the straight.
  void straight() {
    build([](engine::Scene& s) {
      auto& road = s.createObject("Straight");
      for (float z = -100; z < 3000; z += 100) {
        auto& tile = s.createObject("Tile", &road);
        tile.setTag("street");
        tile.transform().setPosition({0, -0.5f, z + 50});
        tile.addComponent<engine::BoxCollider>().setSize({40, 1, 100});
      }
    });
  }

  DriveFigures fullThrottle(const CatalogueCar& car) {
    auto& control = build([&](engine::Scene& s) -> game::VehicleControl& {
      auto& o = content::buildCatalogueCar(s, car);
      o.transform().setPosition({0, 0.05f, 0});
      auto& c = *o.getComponent<game::VehicleControl>();
      c.activeControl = true;
      return c;
    });
    seconds(0.5);  // settled on its springs
    control.accelFwd = 1;
    DriveFigures run;
    const double start = now();
    while (now() - start < kRunSeconds) {
      step();
      run.topSpeed = std::max(run.topSpeed, control.speed);
      if (run.zeroTo150 > 1e8 && control.speed >= 150) run.zeroTo150 = now() - start;
      const engine::Transform& t = control.transform();
      run.keptItsWheels = run.keptItsWheels && t.up().y > 0.9f && std::abs(t.position().x) < 15;
    }
    engine.destroy(control.object());
    step();
    return run;
  }
};

TEST_F(CatalogueDrive, FasterRatedCarsAreFasterAndQuickerRatedOnesQuicker) {
  const content::CarCatalogue catalogue = content::CarCatalogue::load(content::dataFile("cars.json"));
  ASSERT_GE(catalogue.size(), 6);
  straight();
  const auto& cars = catalogue.cars();
  std::vector<DriveFigures> runs;
  for (const CatalogueCar& car : cars) {
    runs.push_back(fullThrottle(car));
    const DriveFigures& r = runs.back();
    std::cout << car.name << ": top speed " << r.topSpeed << ", 0-150 in " << r.zeroTo150 << " s\n";
    EXPECT_TRUE(r.keptItsWheels) << car.name;
    EXPECT_NEAR(r.topSpeed, car.tuning.LimitForwardSpeed, 0.03f * car.tuning.LimitForwardSpeed) << car.name;
  }
  for (std::size_t a = 0; a < cars.size(); ++a)
    for (std::size_t b = 0; b < cars.size(); ++b) {
      if (cars[a].stats.topSpeed > cars[b].stats.topSpeed) {
        EXPECT_GT(runs[a].topSpeed, runs[b].topSpeed) << cars[a].name << " against " << cars[b].name;
      }
      if (cars[a].stats.acceleration > cars[b].stats.acceleration) {
        EXPECT_LT(runs[a].zeroTo150, runs[b].zeroTo150) << cars[a].name << " against " << cars[b].name;
      }
    }
}

}  // namespace
