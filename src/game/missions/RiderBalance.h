#pragma once
#include "engine/core/Engine.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The rider of a two-wheeler keeping it upright: every physics step a righting twist about
// the bike's long axis, springy toward level with damping on the roll rate, so the bike
// stands on its two wheel colliders at a standstill and through the AI driver's bends.
class RiderBalance : public engine::Component {
 public:
  float frequency = 3.0f;     // Hz of the roll's return to level
  float dampingRatio = 1.0f;  // 1: back to level without swinging past it

  // Lean of the body to the right of upright, degrees (negative: to the left).
  float roll() const;

  void onCreate() override;
  void onFixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> body_;
};

}  // namespace game
