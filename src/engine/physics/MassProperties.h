#pragma once
// Centre of mass and inertia of a body from its parts. Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ColliderEntry;

// Volume-weighted centre of the parts in the body object's frame; the origin without volume.
Vec3 volumeCentroid(const std::vector<ColliderEntry*>& parts);

// Principal moments (the diagonal of the inertia tensor in the body's frame) about `centre`,
// for `mass` spread over the parts by volume. A body without parts counts as a 1 m cube.
btVector3 diagonalInertia(const std::vector<ColliderEntry*>& parts, Vec3 centre, float mass);

}  // namespace engine
