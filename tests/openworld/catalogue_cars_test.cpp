// The catalogue is the one place a garage entry becomes a car: its look, tuning, chassis and
// the model the play scenes drive.
#include "PlayFixture.h"
#include "content/catalogue/BodyKit.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/city/DataFiles.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/car/VehicleControl.h"

namespace {

using content::CarBody;
using content::CatalogueCar;

// Loaded on the first call and kept for the whole run, so the returned reference stays valid
// across tests.
const content::CarCatalogue& shippedCars() {
  static const content::CarCatalogue cars = content::CarCatalogue::load(content::dataFile("cars.json"));
  return cars;
}

// A made-up car whose tuning numbers all differ from one another, so a value copied into the wrong
// field shows up as a mismatch. Springs of 41000 against dampers of 4100, for example, cannot be
// swapped unnoticed.
CatalogueCar odd() {
  CatalogueCar car;
  car.name = "Odd";
  car.look.body = CarBody::Van;
  car.look.bodyColor = {0.1f, 0.2f, 0.3f};
  car.look.stripeColor = {0.4f, 0.5f, 0.6f};
  car.look.cabinColor = {0.7f, 0.8f, 0.9f};
  content::CatalogueTuning& t = car.tuning;
  t.carPower = 101, t.shiftPower = 133, t.brakePower = 7777, t.maxSteerAngle = 31;
  t.shiftUpRPM = 2900, t.shiftDownRPM = 1700, t.idleRPM = 640, t.stiffness = 0.77f;
  t.gears = {-9, 7, 5, 3};
  t.LimitForwardSpeed = 177, t.LimitBackwardSpeed = 44;
  t.springs = 41000, t.dampers = 4100, t.wheelRadius = 0.43f, t.bodyMass = 2222;
  t.shiftCentre = {0, 0.2f, 0.1f};
  return car;
}

TEST(CatalogueCars, AStoredIndexWithoutACarFallsBackToTheFirstOne) {
  const content::CarCatalogue& cars = shippedCars();
  // With a single car, index 1 would itself take the fallback and the next check would prove
  // nothing.
  ASSERT_GE(cars.size(), 2);
  EXPECT_EQ(content::catalogueCarAt(cars, 1).name, cars.car(1)->name);
  // Covers both sides of the valid range: cars.size() is the first index past the end, and
  // INT32_MIN catches arithmetic done on the index before it is checked.
  for (int index : {-1, cars.size(), 99, INT32_MIN})
    EXPECT_EQ(content::catalogueCarAt(cars, index).name, cars.car(0)->name) << index;
  // With no cars there is no first one to fall back on, so a usable car has to come from
  // elsewhere.
  const CatalogueCar none = content::catalogueCarAt(content::CarCatalogue{}, 0);
  EXPECT_FALSE(none.name.empty()) << "an empty garage still gives a patrol car";
}

TEST(CatalogueCars, LookTakesThePaintAndTheBodysProportions) {
  const CatalogueCar car = odd();
  const content::CarLook look = content::catalogueLook(car);
  EXPECT_EQ(look.name, "Odd");
  // The names change on the way: bodyColor becomes body, stripeColor becomes stripe and cabinColor
  // becomes trim.
  EXPECT_EQ(look.body, car.look.bodyColor);
  EXPECT_EQ(look.stripe, car.look.stripeColor);
  EXPECT_EQ(look.trim, car.look.cabinColor);
  auto length = [](CarBody body) { return content::bodyProportions(body).length; };
  EXPECT_LT(length(CarBody::Hatchback), length(CarBody::Sedan));
  EXPECT_GT(length(CarBody::Van), length(CarBody::Muscle));
  // The sedan shares its wheelbase with a default CarLook, so changing either one alone breaks
  // this.
  EXPECT_EQ(content::bodyProportions(CarBody::Sedan).wheelBase, content::CarLook{}.wheelBase);
  // For each body listed, the wheels must fit within its outline: the wheelbase shorter than the
  // body and the track narrower than it. A new body type has to be added to this list by hand.
  for (CarBody body : {CarBody::Sedan, CarBody::Hatchback, CarBody::Suv, CarBody::Muscle,
                       CarBody::SportsInterceptor, CarBody::Van}) {
    const content::CarLook p = content::bodyProportions(body);
    EXPECT_LT(p.wheelBase, p.length) << static_cast<int>(body);
    EXPECT_LT(p.track, p.width) << static_cast<int>(body);
  }
}

// Has its own suite name because GoogleTest does not let TEST and TEST_F share one. The tests
// above therefore run without starting an engine.
struct CatalogueCarBuild : PlayFixture {};

TEST_F(CatalogueCarBuild, SettingAndChassisAreTheTuningsOwnValues) {
  const CatalogueCar car = odd();
  const game::CarSetting s = content::catalogueSetting(engine, car);
  const content::CatalogueTuning& t = car.tuning;
  // Exact comparison, floats included, because the values should be carried over unchanged, with
  // no conversion or rounding.
  EXPECT_EQ(s.carPower, t.carPower);
  EXPECT_EQ(s.shiftPower, t.shiftPower);
  EXPECT_EQ(s.brakePower, t.brakePower);
  EXPECT_EQ(s.maxSteerAngle, t.maxSteerAngle);
  EXPECT_EQ(s.shiftUpRPM, t.shiftUpRPM);
  EXPECT_EQ(s.shiftDownRPM, t.shiftDownRPM);
  EXPECT_EQ(s.idleRPM, t.idleRPM);
  EXPECT_EQ(s.stiffness, t.stiffness);
  EXPECT_EQ(s.gears, t.gears);
  EXPECT_EQ(s.LimitForwardSpeed, t.LimitForwardSpeed);
  EXPECT_EQ(s.LimitBackwardSpeed, t.LimitBackwardSpeed);
  EXPECT_EQ(s.springs, t.springs);
  EXPECT_EQ(s.dampers, t.dampers);
  EXPECT_EQ(s.shiftCentre, t.shiftCentre);
  // The ground list is not among the tuning values set in odd(), so its size is compared with the
  // patrol car's instead.
  ASSERT_EQ(s.hitGround.size(), content::patrolCarSetting(engine).hitGround.size());
  EXPECT_EQ(s.hitGround[0].tag, "street");

  // Mass and wheel radius are checked on the chassis, while the springs, dampers and shifted
  // centre above are checked on the setting.
  const content::CarChassis c = content::catalogueChassis(car);
  EXPECT_EQ(c.mass, t.bodyMass);
  EXPECT_EQ(c.wheels.Radius, t.wheelRadius);
  EXPECT_TRUE(c.frontWheelDrive && c.backWheelDrive);
}

TEST_F(CatalogueCarBuild, EveryShippedCarIsBuiltWithItsKitWheelsAndMassAndALightBarOnItsRoof) {
  for (const CatalogueCar& car : shippedCars().cars()) {
    // The explicit return type is needed: without it the lambda would deduce a plain SceneObject
    // and try to return a copy.
    engine::SceneObject& o = build([&](engine::Scene& s) -> engine::SceneObject& { return content::buildCatalogueCar(s, car); });
    step();
    EXPECT_EQ(o.name(), car.name);
    engine::SceneObject* kit = o.findChild("BodyKit");
    ASSERT_NE(kit, nullptr) << car.name;
    ASSERT_NE(kit->getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(kit->getComponent<engine::MeshRenderer>()->mesh, nullptr) << car.name;
    auto& control = *o.getComponent<game::VehicleControl>();
    EXPECT_EQ(control.carSetting.LimitForwardSpeed, car.tuning.LimitForwardSpeed);
    EXPECT_EQ(o.getComponent<engine::Rigidbody>()->mass(), car.tuning.bodyMass) << car.name;
    // The count is checked first because the loop below would pass without testing anything if the
    // list were empty.
    ASSERT_EQ(control.wheels.size(), 4u);
    for (const game::WheelComponent& w : control.wheels) EXPECT_EQ(w.collider->radius(), car.tuning.wheelRadius);
    engine::SceneObject* bar = o.findChild("LightBar");
    ASSERT_NE(bar, nullptr) << car.name;
    // The bar must sit above the roof by less than 0.15: between 2.2 and 2.35 on a van, and
    // between 1.45 and 1.6 on the other bodies. Changing a body's roof height means changing these
    // numbers too.
    const float roof = car.look.body == CarBody::Van ? 2.2f : 1.45f;
    EXPECT_GT(bar->transform().localPosition().y, roof) << car.name;
    EXPECT_LT(bar->transform().localPosition().y, roof + 0.15f) << car.name;
    // No position is given when building, so the old car has to go before the next one is put in
    // the same place.
    engine.destroy(o);
    step();
  }
}

}  // namespace
