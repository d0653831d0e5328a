#pragma once
// How a body's weight spreads over its wheels. Internal to engine/physics.
#include <span>

#include "engine/core/Math.h"

namespace engine {

// Masses for wheels at `positions` (x, z in the body's frame, relative to its centre of mass)
// that add up to `mass` and balance about the centre, as even as that allows. Never negative.
// Written to `out`, one per position.
void distributeMass(std::span<const Vec2> positions, float mass, std::span<float> out);

}  // namespace engine
