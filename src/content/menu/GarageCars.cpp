/*
 * Translates a catalogue car into the look of a car model, copying name and paint and choosing the
 * dimensions by body type.
 */
#include "content/menu/GarageCars.h"

namespace content::menu {

namespace {

struct Proportions {
  float length, width, wheelBase, track;
};

Proportions proportionsOf(CarBody body) {
  switch (body) {
    case CarBody::Hatchback: return {4.0f, 1.78f, 2.5f, 1.52f};
    case CarBody::Suv: return {4.8f, 1.95f, 2.85f, 1.66f};
    case CarBody::Muscle: return {4.9f, 1.9f, 2.9f, 1.6f};
    case CarBody::SportsInterceptor: return {4.5f, 1.92f, 2.65f, 1.64f};
    case CarBody::Van: return {5.2f, 2.0f, 3.2f, 1.7f};
    // The sedan shares the final return with any value outside the list, so an unexpected body
    // still gets usable dimensions.
    case CarBody::Sedan: break;
  }
  return {4.6f, 1.85f, 2.7f, 1.58f};
}

}  // namespace

CarLook carLookOf(const CatalogueCar& car) {
  // Fields not assigned below keep the defaults of CarLook.
  CarLook look;
  look.name = car.name;
  look.body = car.look.bodyColor;
  look.stripe = car.look.stripeColor;
  look.trim = car.look.cabinColor;
  const Proportions p = proportionsOf(car.look.body);
  look.length = p.length;
  look.width = p.width;
  look.wheelBase = p.wheelBase;
  look.track = p.track;
  return look;
}

}  // namespace content::menu
