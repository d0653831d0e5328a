#pragma once
#include <memory>

#include "content/traffic/CivilianCar.h"
#include "engine/render/Mesh.h"

namespace content {

// The body of a civilian car in its own frame (origin on the ground between the wheels, +z
// forward). Saloons (the sedan and the taxi) share the patrol car's body shape.
std::shared_ptr<const engine::Mesh> civilianBodyMesh(const CivilianCarLook& look, const CivilianBuild& build);

}  // namespace content
