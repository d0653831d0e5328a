#pragma once
#include "content/car/PoliceCar.h"

namespace content {

// The ghost's car: a police car's body and wheels, see-through, with no body or colliders of its
// own (nothing touches it). Hidden until the ghost races.
engine::SceneObject& buildGhostCar(engine::Scene& scene, const CarLook& look = {});

}  // namespace content
