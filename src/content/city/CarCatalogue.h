#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

enum class CarBody { Sedan, Hatchback, Suv, Muscle, SportsInterceptor, Van };
enum class LightBarStyle { Classic, Slim, Pods, Beacon };

// Garage bars, each 0..1.
struct CatalogueStats {
  float topSpeed = 0.5f;
  float handling = 0.5f;
  float acceleration = 0.5f;
  float nitro = 0.5f;
};

struct CatalogueLook {
  CarBody body = CarBody::Sedan;
  engine::Color bodyColor{0.95f, 0.95f, 0.97f};
  engine::Color stripeColor{0.1f, 0.25f, 0.75f};
  engine::Color cabinColor{0.12f, 0.14f, 0.18f};
  LightBarStyle lightBar = LightBarStyle::Classic;
};

// The car controller's scene values for this model, named as the controller names them.
struct CatalogueTuning {
  float carPower = 120;
  float shiftPower = 150;
  float brakePower = 8000;
  float maxSteerAngle = 25;
  float shiftUpRPM = 2500;
  float shiftDownRPM = 1500;
  float idleRPM = 500;
  float stiffness = 2;
  std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  // reverse first, then forward gears
  float LimitForwardSpeed = 220;
  float LimitBackwardSpeed = 60;
  float springs = 25000;
  float dampers = 1500;
  float wheelRadius = 0.4f;
  float bodyMass = 1500;
  engine::Vec3 shiftCentre{0.0f, -0.8f, 0.0f};  // centre of mass in the car's frame
};

struct CatalogueCar {
  std::string name;
  std::string className;
  int price = 0;
  CatalogueStats stats;
  CatalogueLook look;
  CatalogueTuning tuning;
};

// Every police car of the garage, in car-index order (the order of data/cars.json: the
// index is what the save file stores, so it is never re-sorted).
class CarCatalogue {
 public:
  // A missing or unreadable file gives an empty catalogue; values out of range are brought
  // into range and unknown names fall back to the first choice.
  static CarCatalogue load(const std::filesystem::path& path);

  const std::vector<CatalogueCar>& cars() const { return cars_; }
  int size() const { return static_cast<int>(cars_.size()); }
  // The car at `index`, or null when there is none.
  const CatalogueCar* car(int index) const;

 private:
  std::vector<CatalogueCar> cars_;
};

}  // namespace content
