#pragma once
#include "engine/core/Math.h"

namespace engine {

inline constexpr float kSpeedOfSound = 343.0f;  // m/s

// 3D settings of one source.
struct SpatialSettings {
  float blend = 0.0f;  // 0: plain 2D sound, 1: fully placed in the world
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  float dopplerLevel = 1.0f;
};

struct ListenerPose {
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
  Vec3 velocity{0.0f};
};

// What the world does to one source: level, left/right position and pitch shift.
struct Spatialisation {
  float gain = 1.0f;
  float pan = 0.0f;
  float pitch = 1.0f;
};

// Full level inside minDistance, then minDistance / distance, held from maxDistance on.
float logarithmicRolloff(float distance, float minDistance, float maxDistance);

Spatialisation spatialise(const SpatialSettings& settings, Vec3 sourcePosition, Vec3 sourceVelocity,
                          const ListenerPose& listener);

// Velocity from two positions `seconds` apart. A jump faster than sound is a teleport (a
// respawn, a camera cut), not motion, and reads as standing still.
Vec3 velocityBetween(Vec3 from, Vec3 to, float seconds);

}  // namespace engine
