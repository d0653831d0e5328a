#pragma once
#include "engine/core/Component.h"

namespace game {

// The replay viewer's free camera: circles the player's car at a yaw, pitch and distance the
// viewer turns with the mouse or the keys, looking at the car. It only moves its own object, so
// the run being watched plays the same whether it looks or not.
class ReplayOrbitCamera : public engine::Component {
 public:
  static constexpr float kMinPitchDegrees = 5.0f;
  static constexpr float kMaxPitchDegrees = 80.0f;
  static constexpr float kMinDistance = 4.0f;   // metres
  static constexpr float kMaxDistance = 40.0f;  // metres
  static constexpr float kLookHeight = 1.0f;    // metres above the car's origin

  float yawDegrees = 180.0f;  // around the car, from behind it when it faces north
  float pitchDegrees = 20.0f;
  float distance = 9.0f;  // metres

  // Turns by the given degrees and zooms by a factor, keeping the limits above.
  void turn(float yawBy, float pitchBy, float zoomFactor = 1.0f);
  // Places the camera around the car as it is now (also while the replay is paused).
  void place();
  void onLateUpdate() override;
};

}  // namespace game
