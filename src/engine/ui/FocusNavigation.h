#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Screen centres (pixels, y down) of the controls the gamepad focus can move between.
// The candidate lying most nearly in `direction` from `from`, and closest, wins: the score is
// the cosine of the angle over the distance. Nothing behind or level with `from` counts.
std::optional<std::size_t> nearestInDirection(const std::vector<Vec2>& centres, Vec2 from, Vec2 direction);
// The top-most, then left-most, centre: where the focus starts.
std::size_t firstInReadingOrder(const std::vector<Vec2>& centres);

}  // namespace engine
