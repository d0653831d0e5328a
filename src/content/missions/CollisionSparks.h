#pragma once
#include "engine/core/EventChannel.h"
#include "engine/core/Scene.h"

namespace content {

// Sparks where the player's car hits something: a pool of spark sprays, each shown for two
// seconds at the first contact point of a collision the car announces on `carCollision`.
engine::SceneObject& buildCollisionSparks(engine::Scene& scene, engine::EventChannel<engine::Vec3>& carCollision);

}  // namespace content
