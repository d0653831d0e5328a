#include "content/missions/MissionHudTour.h"

#include <cmath>

#include "game/hud/HudMeter.h"
#include "game/hud/ParkingOverlay.h"

namespace content {

namespace {

constexpr float kBustedEnd = 5.0f;    // the busted meter's part of the round
constexpr float kSecurityEnd = 10.0f;  // then the security meter's
constexpr float kDrain = 0.25f;       // of the busted meter per second, after a second full

// The security meter's stage at `t` seconds into its part: full, then 0.8, 0.5 and 0.2.
float securityAt(float t) {
  if (t < 1) return 1.0f;
  if (t < 2.5f) return 0.8f;
  if (t < 4) return 0.5f;
  return 0.2f;
}

}  // namespace

void MissionHudTour::onUpdate() {
  game::HudMeter* busted = hud.busted.get();
  game::HudMeter* security = hud.security.get();
  game::ParkingOverlay* parking = hud.parking.get();
  if (!busted || !security || !parking) return;
  const bool wasParking = parking->object().activeSelf();
  clock_ = std::fmod(clock_ + engine().time().deltaTime(), kRound);
  const float t = clock_;

  busted->object().setActive(t < kBustedEnd);
  busted->setValue(1.0f - kDrain * std::max(0.0f, t - 1.0f));
  security->object().setActive(t >= kBustedEnd && t < kSecurityEnd);
  security->setValue(securityAt(t - kBustedEnd));

  const bool parked = t >= kSecurityEnd;
  parking->object().setActive(parked);
  if (parked && !wasParking) {
    parking->setInBay(true);
    parking->setBars(1);
    parking->playBadge();
  } else if (!parked && wasParking) {
    parking->setInBay(false);
    parking->setBars(0);
    parking->stopBadge();
  }
}

}  // namespace content
