/*
 * Works out how loud, how far to the side and at what pitch a listener hears a source. The
 * functions keep no state: velocityBetween turns positions into velocities of the kind spatialise
 * takes, and blend moves each result from neutral towards its full 3D value.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Stops a zero minimum distance from making the rolloff 0 / 0.
constexpr float kMinimumMinDistance = 0.01f;
// Keeps the doppler ratio finite when a source moves at nearly the speed of sound.
constexpr float kMaxDopplerSpeed = 0.5f * kSpeedOfSound;
}  // namespace

float logarithmicRolloff(float distance, float minDistance, float maxDistance) {
  const float near = std::max(minDistance, kMinimumMinDistance);
  // std::clamp needs ordered bounds, so far is never below near. With bounds 1 and 500, a distance
  // of 4 gives 0.25.
  const float far = std::max(maxDistance, near);
  if (std::isnan(distance)) return 1.0f;
  return near / std::clamp(distance, near, far);
}

Spatialisation spatialise(const SpatialSettings& settings, Vec3 sourcePosition, Vec3 sourceVelocity,
                          const ListenerPose& listener) {
  const float blend = settings.blend;
  // Written as a negation so that NaN also returns the neutral result.
  if (!(blend > 0.0f)) return {};
  const Vec3 offset = sourcePosition - listener.position;
  const float distance = glm::length(offset);

  Spatialisation s;
  s.gain = 1.0f + blend * (logarithmicRolloff(distance, settings.minDistance, settings.maxDistance) - 1.0f);
  // At almost no distance the direction is undefined, so pan and pitch stay neutral.
  if (distance > 1e-4f) {
    const Vec3 local = glm::inverse(listener.rotation) * offset;
    s.pan = blend * std::clamp(local.x / distance, -1.0f, 1.0f);

    // Speeds along the line from source to listener, positive when closing in.
    const Vec3 towardListener = -offset / distance;
    const float level = settings.dopplerLevel * blend;
    const float sourceSpeed =
        std::clamp(level * glm::dot(sourceVelocity, towardListener), -kMaxDopplerSpeed, kMaxDopplerSpeed);
    // The listener closes in by moving against towardListener, hence the minus sign.
    const float listenerSpeed =
        std::clamp(-level * glm::dot(listener.velocity, towardListener), -kMaxDopplerSpeed, kMaxDopplerSpeed);
    // Both speeds are limited to half that of sound, which keeps the ratio between 1/3 and 3.
    s.pitch = (kSpeedOfSound + listenerSpeed) / (kSpeedOfSound - sourceSpeed);
  }
  return s;
}

Vec3 velocityBetween(Vec3 from, Vec3 to, float seconds) {
  if (!(seconds > 0.0f)) return Vec3(0.0f);
  const Vec3 v = (to - from) / seconds;
  // A NaN length fails this comparison too and yields zero.
  return glm::length(v) < kSpeedOfSound ? v : Vec3(0.0f);
}

}  // namespace engine
