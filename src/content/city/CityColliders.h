#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"

namespace content {

// The town's static colliders. Its objects stay at the origin, so shapes are placed in
// world coordinates.
void addBoxCollider(engine::SceneObject& object, engine::Vec3 min, engine::Vec3 max);
// An upright round post standing on `base`.
void addPostCollider(engine::SceneObject& object, engine::Vec3 base, float radius, float height);
// A street lamp's post and a street tree's trunk standing on `base`: round, so that a car that
// catches one glances off instead of hanging on a corner.
void addLampPostCollider(engine::SceneObject& object, engine::Vec3 base);
void addTreeTrunkCollider(engine::SceneObject& object, engine::Vec3 base, float treeHeight);
void addMeshCollider(engine::SceneObject& object, std::vector<engine::Vec3> vertices,
                     std::vector<std::uint32_t> indices);

}  // namespace content
