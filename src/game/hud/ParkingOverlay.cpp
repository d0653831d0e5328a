/*
 * Writes the parking state straight into the overlay's images and the badge's animation, skipping
 * whichever of them is unset.
 */
#include "game/hud/ParkingOverlay.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

engine::Animation* pulse(const engine::Ref<engine::Image>& badge) {
  return badge ? badge->object().getComponent<engine::Animation>() : nullptr;
}

}  // namespace

void ParkingOverlay::setBars(float fill) {
  // A NaN fill fails the comparison and empties the bars, while 1.7 is held to 1.
  const float amount = fill > 0 ? std::min(fill, 1.0f) : 0.0f;
  for (engine::Image* bar : {upperbar.get(), lowerbar.get()})
    if (bar) bar->fillAmount = amount;
}

void ParkingOverlay::setInBay(bool inBay) {
  for (const engine::Ref<engine::Image>& edge : outline)
    if (engine::Image* e = edge.get()) e->color = inBay ? kInBay : kOutOfBay;
}

void ParkingOverlay::playBadge() {
  if (engine::Animation* a = pulse(badge)) {
    a->setEnabled(true);
    a->play(kPulseClip);
  }
}

void ParkingOverlay::stopBadge() {
  if (engine::Animation* a = pulse(badge)) a->stop();
  // The scale goes back to 1 even when the badge has no animation to stop.
  if (badge) badge->object().transform().setLocalScale(engine::Vec3(1.0f));
}

}  // namespace game
