#pragma once
// How a body's weight spreads over its wheels. Internal to engine/physics.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Masses for wheels at `positions` (x, z in the body's frame, relative to its centre of mass)
// that add up to `mass` and balance about the centre, as even as that allows. Never negative.
std::vector<float> distributeMass(const std::vector<Vec2>& positions, float mass);

}  // namespace engine
