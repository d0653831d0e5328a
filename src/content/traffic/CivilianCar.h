#pragma once
#include "engine/core/SceneObject.h"

namespace content {

enum class CivilianModel { Sedan, Hatchback, Pickup, Van, Taxi };

// The proportions (metres) and weight of a civilian model.
struct CivilianBuild {
  float length = 4.5f;
  float width = 1.8f;
  float wheelBase = 2.7f;
  float track = 1.6f;  // between the left and right wheel centres
  float wheelRadius = 0.33f;
  float mass = 1400;  // kg
  float bodyHeight = 1.45f;
};

CivilianBuild civilianBuild(CivilianModel model);

struct CivilianCarLook {
  CivilianModel model = CivilianModel::Sedan;
  engine::Color paint{0.7f, 0.1f, 0.1f, 1};  // a taxi is always yellow
};

// The running gear every road vehicle of the town shares: a Rigidbody with a box collider
// for the body (from `build`'s proportions), wheel colliders (the front ones steer) and wheel
// models that follow them. Four wheels, or two on the centre line (a front and a back one)
// when the track is 0. Its origin is on the ground between the wheels, +z forward.
void buildVehicleChassis(engine::SceneObject& car, const CivilianBuild& build);

// Makes `car` a civilian car of boxes and cylinders: a Rigidbody with a box collider for
// its body, four wheel colliders (the front ones to steer) and wheel models that follow
// them. Its origin is on the ground between the wheels, +z forward. It has no driver: add an
// AiCarDriver (and a VehicleEngineSound) to send it on its way.
void buildCivilianCar(engine::SceneObject& car, const CivilianCarLook& look);

}  // namespace content
