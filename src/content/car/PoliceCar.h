#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "game/car/CarRecords.h"

namespace content {

// How a police car model looks: its paint and its proportions (metres).
struct CarLook {
  std::string name = "PoliceCar";
  engine::Color body{0.95f, 0.95f, 0.97f, 1};   // doors and roof
  engine::Color trim{0.06f, 0.06f, 0.08f, 1};   // bonnet, boot and bumpers
  engine::Color stripe{0.1f, 0.25f, 0.75f, 1};  // the livery band along the sides
  float length = 4.6f;
  float width = 1.85f;
  float wheelBase = 2.7f;
  float track = 1.58f;  // distance between the left and right wheel centres
};

// The car's physical build.
struct CarChassis {
  float mass = 1500;
  float drag = 0;
  float angularDrag = 0.05f;
  game::WheelSetting wheels;
  bool frontWheelDrive = true;
  bool backWheelDrive = true;
};

// The tuning of the patrol car, with the street and dirt surfaces it knows (their sounds
// come from the engine's clip library when it has an audio module).
game::CarSetting patrolCarSetting(engine::Engine& engine);
CarChassis patrolCarChassis();

// The channel on which every police car announces the first contact point of each collision.
inline constexpr const char* kCarCollisionChannel = "CarCollision";

// A complete, drivable police car: body and cabin, bumpers, four spinning wheel models, the
// roof light bar with its siren, brake, reverse, tail, head and indicator lamps, the engine
// and boost sounds, boost flames and wheel particles. Its origin is on the ground between the
// wheels; `setting` is copied in, with the car's own steering wheel and camera views added.
// The car takes input once its VehicleControl's activeControl is set.
engine::SceneObject& buildPoliceCar(engine::Scene& scene, const CarLook& look, const game::CarSetting& setting,
                                    const CarChassis& chassis);

}  // namespace content
