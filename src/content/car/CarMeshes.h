#pragma once
#include <memory>

#include "content/car/PoliceCar.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// The body of a police car in its own frame (origin on the ground between the wheels, +z
// forward): lower body with wheel arches, bonnet, boot, bumpers, livery band, glasshouse and
// roof. `wheelRadius` sizes the arches.
std::shared_ptr<const engine::Mesh> carBodyMesh(const CarLook& look, float wheelRadius);
// A wheel turning about its x axis: tyre, rim and a hub bar that shows the spin.
std::shared_ptr<const engine::Mesh> carWheelMesh(float radius);
// A steering wheel facing the driver, turning about its z axis.
std::shared_ptr<const engine::Mesh> steeringWheelMesh();

// Draws `mesh` on `o` in its vertex colours, with a plain material of its own.
engine::MeshRenderer& drawCarPart(engine::SceneObject& o, std::shared_ptr<const engine::Mesh> mesh);

}  // namespace content
