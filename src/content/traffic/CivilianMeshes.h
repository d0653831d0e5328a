#pragma once
#include <memory>

#include "content/traffic/CivilianCar.h"
#include "engine/render/Mesh.h"

namespace content {

// A saloon's paint: doors and roof, bonnet, boot and bumpers, and the band along its sides.
struct SaloonPaint {
  engine::Color body, trim, stripe;
};

// The patrol car's body shape built to `build` in `paint`, in the same frame as below.
std::shared_ptr<const engine::Mesh> saloonBodyMesh(const SaloonPaint& paint, const CivilianBuild& build);

// The body of a civilian car in its own frame (origin on the ground between the wheels, +z
// forward). Saloons (the sedan and the taxi) share the patrol car's body shape.
std::shared_ptr<const engine::Mesh> civilianBodyMesh(const CivilianCarLook& look, const CivilianBuild& build);

}  // namespace content
