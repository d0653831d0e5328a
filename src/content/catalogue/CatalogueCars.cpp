/*
 * Turns catalogue entries into cars that can be driven. buildCatalogueCar derives a look, a
 * setting and a chassis from one entry, passes them to buildPoliceCar, and then adds the body kit
 * to the finished model.
 */
#include "content/catalogue/CatalogueCars.h"

#include "content/catalogue/BodyKit.h"

namespace content {

CatalogueCar catalogueCarAt(const CarCatalogue& catalogue, int index) {
  if (const CatalogueCar* car = catalogue.car(index)) return *car;
  if (const CatalogueCar* first = catalogue.car(0)) return *first;
  CatalogueCar patrolCar;
  patrolCar.name = CarLook{}.name;
  return patrolCar;
}

CarLook catalogueLook(const CatalogueCar& car) {
  // This has to come first: it returns a whole CarLook, and would overwrite a name or paint set
  // earlier.
  CarLook look = bodyProportions(car.look.body);
  look.name = car.name;
  look.body = car.look.bodyColor;
  look.stripe = car.look.stripeColor;
  look.trim = car.look.cabinColor;
  return look;
}

game::CarSetting catalogueSetting(engine::Engine& engine, const CatalogueCar& car) {
  // Whatever is not copied below keeps the patrol car's value, so a new tuning field has no effect
  // until it gets a line here.
  game::CarSetting s = patrolCarSetting(engine);
  const CatalogueTuning& t = car.tuning;
  s.springs = t.springs;
  s.dampers = t.dampers;
  s.carPower = t.carPower;
  s.shiftPower = t.shiftPower;
  s.brakePower = t.brakePower;
  s.shiftCentre = t.shiftCentre;
  s.maxSteerAngle = t.maxSteerAngle;
  s.shiftDownRPM = t.shiftDownRPM;
  s.shiftUpRPM = t.shiftUpRPM;
  s.idleRPM = t.idleRPM;
  s.stiffness = t.stiffness;
  s.gears = t.gears;
  s.LimitBackwardSpeed = t.LimitBackwardSpeed;
  s.LimitForwardSpeed = t.LimitForwardSpeed;
  return s;
}

CarChassis catalogueChassis(const CatalogueCar& car) {
  CarChassis c = patrolCarChassis();
  c.mass = car.tuning.bodyMass;
  c.wheels.Radius = car.tuning.wheelRadius;
  return c;
}

engine::SceneObject& buildCatalogueCar(engine::Scene& scene, const CatalogueCar& car) {
  auto& model = buildPoliceCar(scene, catalogueLook(car), catalogueSetting(scene.engine(), car), catalogueChassis(car));
  addBodyKit(model, car);
  return model;
}

}  // namespace content
