#include "content/car/GhostCar.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/car/VehicleControl.h"

namespace content {

namespace {

// A pale blue glass over the car's own colours.
constexpr engine::Color kGhostTint{0.65f, 0.85f, 1.0f, 0.38f};
// The parts of a police car that make its shape; lamps' glows, particles and the rest are left.
constexpr const char* kShapeParts[] = {"Body", "BodyKit", "LightBar"};

// `to` takes the place of `from` under its parent and draws the meshes of `from` and of its
// children in `glass`.
void copySurfaces(const engine::SceneObject& from, engine::SceneObject& to, const std::shared_ptr<engine::Material>& glass) {
  to.transform().setLocalPosition(from.transform().localPosition());
  to.transform().setLocalRotation(from.transform().localRotation());
  to.transform().setLocalScale(from.transform().localScale());
  if (const auto* surface = from.getComponent<engine::MeshRenderer>(); surface && surface->mesh &&
                                                                       !(surface->material && surface->material->glow)) {
    auto& drawn = to.addComponent<engine::MeshRenderer>();
    drawn.mesh = surface->mesh;
    drawn.material = glass;
  }
  for (const engine::SceneObject* child : from.transform().children())
    if (!child->getComponentsInChildren<engine::MeshRenderer>(true).empty())
      copySurfaces(*child, to.createChild(child->name()), glass);
}

// The ghost of `car`, a built police car, under `parent`.
engine::SceneObject& buildGhostCar(engine::SceneObject& parent, const engine::SceneObject& car,
                                   const std::shared_ptr<engine::Material>& glass) {
  auto& ghost = parent.createChild(car.name());
  for (const char* part : kShapeParts)
    if (const engine::SceneObject* from = car.findChild(part)) copySurfaces(*from, ghost.createChild(part), glass);
  // The wheels as they stand with the car at rest on its wheels.
  if (const auto* control = car.getComponent<game::VehicleControl>()) {
    const game::ConnectWheel& w = control->carWheels.wheels;
    for (const engine::Ref<engine::SceneObject>& wheel : {w.frontRight, w.frontLeft, w.backRight, w.backLeft}) {
      if (!wheel) continue;
      auto& copy = ghost.createChild("Wheel");
      copySurfaces(*wheel, copy, glass);
      const engine::Vec3 mount = wheel->transform().localPosition();
      copy.transform().setLocalPosition({mount.x, control->carWheels.setting.Radius, mount.z});
    }
  }
  ghost.setActive(false);
  return ghost;
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> buildGhostCars(engine::Scene& scene,
                                                             const std::vector<engine::Ref<engine::SceneObject>>& cars) {
  auto& root = scene.createObject("GhostCars");
  const auto glass = std::make_shared<engine::Material>();
  glass->color = kGhostTint;
  std::vector<engine::Ref<engine::SceneObject>> ghosts;
  for (const engine::Ref<engine::SceneObject>& car : cars) ghosts.emplace_back(car ? &buildGhostCar(root, *car, glass) : nullptr);
  return ghosts;
}

}  // namespace content
