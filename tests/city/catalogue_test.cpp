/*
 * Checks the car catalogue as loaded from the shipped file and from small files written for one
 * test. The loader is held to two answers: a file with no usable entry gives the whole shipped
 * garage, while a list with some usable entries keeps those and mends their bad fields one by one.
 * The shipped catalogue is loaded once and shared as a constant.
 */
#include <gtest/gtest.h>

#include <set>

#include "CityTestSupport.h"
#include "content/city/CarCatalogue.h"

using content::CarCatalogue;

namespace {
const CarCatalogue& shippedCars() {
  static const CarCatalogue cars = CarCatalogue::load(content::dataFile("cars.json"));
  return cars;
}
}  // namespace

TEST(CarCatalogue, ShipsAtLeastSixNamedCarsWithBarStats) {
  const CarCatalogue& cars = shippedCars();
  ASSERT_GE(cars.size(), 6);
  std::set<std::string> names;
  for (const auto& car : cars.cars()) {
    EXPECT_FALSE(car.name.empty());
    EXPECT_FALSE(car.className.empty());
    names.insert(car.name);
    for (float bar : {car.stats.topSpeed, car.stats.handling, car.stats.acceleration, car.stats.nitro}) {
      EXPECT_GE(bar, 0.0f);
      EXPECT_LE(bar, 1.0f);
    }
  }
  // The set drops repeats, so equal sizes mean that no two cars share a name.
  EXPECT_EQ(static_cast<int>(names.size()), cars.size());
}

TEST(CarCatalogue, StarterIsCheapestAndPricesRiseWithTheIndex) {
  const CarCatalogue& cars = shippedCars();
  // A price of 0 here and a strict rise from one index to the next make car 0 the cheapest without
  // a separate search.
  EXPECT_EQ(cars.car(0)->price, 0);
  for (int i = 1; i < cars.size(); ++i) EXPECT_GT(cars.car(i)->price, cars.car(i - 1)->price) << i;
}

TEST(CarCatalogue, EveryBodyTypeIsOffered) {
  std::set<content::CarBody> bodies;
  for (const auto& car : shippedCars().cars()) bodies.insert(car.look.body);
  EXPECT_EQ(bodies.size(), 6u);
}

TEST(CarCatalogue, TuningSuitsTheCarController) {
  for (const auto& car : shippedCars().cars()) {
    const auto& t = car.tuning;
    ASSERT_GE(t.gears.size(), 2u) << car.name;
    EXPECT_LT(t.gears[0], 0.0f) << car.name;
    // Starts at 2 because gears[0] is the negative ratio and gears[1] has no forward gear before
    // it to compare with.
    for (std::size_t g = 2; g < t.gears.size(); ++g) EXPECT_LT(t.gears[g], t.gears[g - 1]) << car.name;
    EXPECT_LT(t.shiftDownRPM, t.shiftUpRPM);
    EXPECT_GT(t.LimitForwardSpeed, t.LimitBackwardSpeed);
    EXPECT_GE(t.shiftPower, t.carPower) << "boost adds power";
    EXPECT_GT(t.bodyMass, 500.0f);
  }
}

TEST(CarCatalogue, MissingOrBrokenFilesGiveTheShippedGarage) {
  EXPECT_EQ(CarCatalogue::load("/nonexistent/cars.json").size(), shippedCars().size());
  // In turn: nothing, no JSON, no list, a list of the wrong type, the wrong outermost type, and a
  // list without a single object.
  for (const char* text : {"", "garbage", "{}", R"({"cars": 5})", "[]", R"({"cars": [1, "x"]})"}) {
    TempFile file(text);
    EXPECT_EQ(CarCatalogue::load(file.path).size(), shippedCars().size()) << text;
  }
}

TEST(CarCatalogue, BadValuesAreBroughtIntoRange) {
  TempFile file(R"({"cars": [
    {"name": "Odd", "price": -5, "stats": {"topSpeed": 7, "nitro": -1},
     "look": {"body": "tank", "lightBar": "disco", "bodyColor": [2, 0.5]},
     "tuning": {"gears": [3, 2], "shiftUpRPM": 2000, "shiftDownRPM": 3000, "wheelRadius": 0, "maxSteerAngle": 400}},
    7,
    {"look": {"body": "van", "lightBar": "pods"}}
  ]})");
  const CarCatalogue cars = CarCatalogue::load(file.path);
  // The bare 7 is dropped and takes no index, so the van moves up to 1.
  ASSERT_EQ(cars.size(), 2);
  const auto& odd = *cars.car(0);
  const content::CatalogueTuning defaults;
  EXPECT_EQ(odd.price, 0);
  EXPECT_EQ(odd.stats.topSpeed, 1.0f);
  EXPECT_EQ(odd.stats.nitro, 0.0f);
  EXPECT_EQ(odd.look.body, content::CarBody::Sedan);
  EXPECT_EQ(odd.look.lightBar, content::LightBarStyle::Classic);
  EXPECT_EQ(odd.look.bodyColor, content::CatalogueLook{}.bodyColor);
  // The first ratio, 3, is not negative, so the whole list goes back to the defaults. The shift
  // points do so as a pair, because 2000 up lies below 3000 down.
  EXPECT_EQ(odd.tuning.gears, defaults.gears);
  EXPECT_EQ(odd.tuning.shiftUpRPM, defaults.shiftUpRPM);
  EXPECT_EQ(odd.tuning.shiftDownRPM, defaults.shiftDownRPM);
  EXPECT_GT(odd.tuning.wheelRadius, 0.1f);
  EXPECT_LE(odd.tuning.maxSteerAngle, 60.0f);
  const auto& unnamed = *cars.car(1);
  EXPECT_FALSE(unnamed.name.empty());
  EXPECT_EQ(unnamed.look.body, content::CarBody::Van);
  EXPECT_EQ(unnamed.look.lightBar, content::LightBarStyle::Pods);
  EXPECT_EQ(cars.car(-1), nullptr);
  EXPECT_EQ(cars.car(2), nullptr);
}
