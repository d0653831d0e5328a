/*
 * Assembles a vehicle from a set of dimensions: a rigid body with one box as its hull, a collider
 * and a model for each wheel, and headlamps. buildCivilianCar looks up the dimensions, adds the
 * body mesh and leaves the rest to buildVehicleChassis, which takes a track of zero to mean a
 * two-wheeler. Springs, dampers and tyre grip follow from the mass each wheel carries.
 */
#include "content/traffic/CivilianCar.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/car/CarMeshes.h"
#include "content/city/TownLighting.h"
#include "content/traffic/CivilianMeshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic/WheelModels.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kSuspensionTravel = 0.2f;
constexpr float kGrip = 0.95f;           // tyre grip in g
constexpr float kSpringHertz = 1.6f;     // body bounce on its springs
constexpr float kDampingRatio = 0.45f;
constexpr float kCentreOfMassHeight = 0.4f;  // low, so that hard turns do not roll it over
constexpr float kLampHeight = 0.62f;         // m, the headlamps' middle
constexpr float kBikeLampHeight = 0.95f;

// A tyre whose grip peaks at kGrip times the weight it carries and eases off past the peak.
engine::WheelFrictionCurve tyre(float weight, float extremumSlip, float asymptoteSlip) {
  engine::WheelFrictionCurve c;
  c.extremumSlip = extremumSlip;
  c.extremumValue = weight * kGrip;
  c.asymptoteSlip = asymptoteSlip;
  // Well past the peak a tyre keeps three quarters of its grip, 0.75 * 0.95 or about 0.71 of the
  // weight on it.
  c.asymptoteValue = weight * kGrip * 0.75f;
  c.stiffness = 1;
  return c;
}

void setUpWheel(engine::WheelCollider& w, const CivilianBuild& b, int wheelCount) {
  // The mass is shared evenly among the wheels: 1400 kg on four gives 350 kg each.
  const float corner = b.mass / float(wheelCount);
  // The stiffness that makes this mass bounce at kSpringHertz, m * (2 * pi * f)^2: for 350 kg
  // about 35,400 N/m.
  const float stiffness = corner * std::pow(2 * std::numbers::pi_v<float> * kSpringHertz, 2.0f);
  w.setRadius(b.wheelRadius);
  w.setMass(20);
  w.setSuspensionDistance(kSuspensionTravel);
  // The damper is the given share of critical damping, 2 * 0.45 * sqrt(35,400 * 350) or about
  // 3,170 for the same wheel. The 0.5 goes with the mounts, which sit half the travel above the
  // resting wheel.
  w.setSuspensionSpring({stiffness, 2 * kDampingRatio * std::sqrt(stiffness * corner), 0.5f});
  const float weight = corner * glm::length(engine::PhysicsModule::kGravity);
  w.setForwardFriction(tyre(weight, 1.0f, 4.0f));
  w.setSidewaysFriction(tyre(weight, 0.2f, 0.6f));
}

}  // namespace

// The values are given by position and so depend on the order of CivilianBuild's fields.
CivilianBuild civilianBuild(CivilianModel model) {
  switch (model) {
    case CivilianModel::Sedan:
    case CivilianModel::Taxi:
      return {4.6f, 1.82f, 2.7f, 1.6f, 0.33f, 1400, 1.45f};
    case CivilianModel::Hatchback:
      return {3.9f, 1.72f, 2.45f, 1.5f, 0.31f, 1200, 1.5f};
    case CivilianModel::Pickup:
      return {5.1f, 1.9f, 3.1f, 1.66f, 0.37f, 1800, 1.75f};
    case CivilianModel::Van:
      return {4.9f, 1.95f, 2.9f, 1.7f, 0.35f, 1750, 2.1f};
  }
  return {};
}

void buildVehicleChassis(engine::SceneObject& car, const CivilianBuild& b) {
  auto& body = car.addComponent<engine::Rigidbody>();
  body.setMass(b.mass);
  body.setAngularDrag(0.05f);
  body.setCenterOfMass({0, kCentreOfMassHeight, 0});
  auto& hull = car.addComponent<engine::BoxCollider>();
  // The hull starts 0.3 m above the ground so that the wheels carry the car: for a height of 1.45
  // m the box is 1.15 m tall with its centre at 0.875 m.
  const float bottom = 0.3f;
  hull.setSize({b.width, b.bodyHeight - bottom, b.length});
  hull.setCenter({0, (b.bodyHeight + bottom) / 2, 0});

  // Mounted half the suspension travel above the resting wheel centre.
  const float x = b.track / 2, y = b.wheelRadius + kSuspensionTravel / 2, z = b.wheelBase / 2;
  std::vector<std::pair<const char*, Vec3>> mounts;
  if (b.track > 0)
    mounts = {{"FR", Vec3(x, y, z)}, {"FL", Vec3(-x, y, z)}, {"BR", Vec3(x, y, -z)}, {"BL", Vec3(-x, y, -z)}};
  else
    mounts = {{"F", Vec3(0, y, z)}, {"B", Vec3(0, y, -z)}};
  auto& models = car.addComponent<game::WheelModels>();
  for (const auto& [name, at] : mounts) {
    auto& mount = car.createChild(std::string("Wheel") + name);
    mount.transform().setLocalPosition(at);
    auto& collider = mount.addComponent<engine::WheelCollider>();
    setUpWheel(collider, b, int(mounts.size()));
    auto& model = car.createChild(std::string("WheelModel") + name);
    // Half the travel below the mount is the resting height: with a radius of 0.33 m the mount is
    // at 0.43 m and the model at 0.33 m, just touching the ground.
    model.transform().setLocalPosition(at - Vec3(0, kSuspensionTravel / 2, 0));
    drawCarPart(model, carWheelMesh(b.wheelRadius));
    models.wheels.push_back({collider, model});
  }
  // Over the front bumper (a bike's one lamp under its handlebars), lit after dark.
  const bool bike = b.track <= 0;
  // A sedan's lamps sit 4.6 / 2 + 0.1 = 2.4 m ahead and 1.82 / 2 - 0.32 = 0.59 m off the middle.
  addHeadlamps(car, b.length / 2 + 0.1f, bike ? 0.0f : b.width / 2 - 0.32f, bike ? kBikeLampHeight : kLampHeight);
}

void buildCivilianCar(engine::SceneObject& car, const CivilianCarLook& look) {
  const CivilianBuild b = civilianBuild(look.model);
  drawCarPart(car.createChild("Body"), civilianBodyMesh(look, b));
  buildVehicleChassis(car, b);
}

}  // namespace content
