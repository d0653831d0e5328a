/*
 * Keeps the view angles and distance within their limits and, on every late update, sets the
 * camera on a sphere around the player's car.
 */
#include "game/replay/ReplayOrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace game {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}

void ReplayOrbitCamera::turn(float yawBy, float pitchBy, float zoomFactor) {
  yawDegrees = std::fmod(yawDegrees + yawBy, 360.0f);
  pitchDegrees = std::clamp(pitchDegrees + pitchBy, kMinPitchDegrees, kMaxPitchDegrees);
  distance = std::clamp(distance * zoomFactor, kMinDistance, kMaxDistance);
}

void ReplayOrbitCamera::place() {
  const engine::SceneObject* car = nullptr;
  // The first active object with the tag wins; with none, the camera stays where it was.
  for (const engine::SceneObject* o : engine().scenes().findAllWithTag("Player"))
    if (o->activeInHierarchy()) car = car ? car : o;
  if (!car) return;
  const engine::Vec3 focus = car->transform().position() + engine::Vec3(0, kLookHeight, 0);
  const float yaw = yawDegrees * kDegrees, pitch = pitchDegrees * kDegrees;
  // With the default yaw 180, pitch 20 and distance 9, this puts the camera about 3.1 above the
  // focus and 8.5 towards negative z.
  const engine::Vec3 away{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  transform().setPosition(focus + away * distance);
  transform().lookAt(focus);
}

void ReplayOrbitCamera::onLateUpdate() { place(); }

}  // namespace game
