#include "content/car/GhostCar.h"

#include "content/car/CarMeshes.h"

namespace content {

namespace {

// A pale blue glass over the car's own colours.
constexpr engine::Color kGhostTint{0.65f, 0.85f, 1.0f, 0.38f};

}  // namespace

engine::SceneObject& buildGhostCar(engine::Scene& scene, const CarLook& look) {
  auto& ghost = scene.createObject("GhostCar");
  const float r = patrolCarChassis().wheels.Radius;
  const auto glass = std::make_shared<engine::Material>();
  glass->color = kGhostTint;
  drawCarPart(ghost.createChild("Body"), carBodyMesh(look, r)).material = glass;
  const float x = look.track / 2, z = look.wheelBase / 2;
  const auto wheel = carWheelMesh(r);
  for (const engine::Vec3 at : {engine::Vec3{x, r, z}, {-x, r, z}, {x, r, -z}, {-x, r, -z}}) {
    auto& w = ghost.createChild("Wheel");
    w.transform().setLocalPosition(at);
    drawCarPart(w, wheel).material = glass;
  }
  ghost.setActive(false);
  return ghost;
}

}  // namespace content
