/*
 * Turns the bay, the overlay and its bars on or off as the Player collider enters or leaves. Entry
 * also clears the car's inputs, asks the current manager for the end cutscene and starts the
 * overlay's timer. Exit hides the overlay at once and drops that timer. Each scene reference is
 * checked separately, so a bay missing one piece still runs the rest.
 */
#include "game/missions/parkingcompletescript.h"

#include "engine/core/Operations.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/hud/ParkingOverlay.h"
#include "game/missions/MissionHost.h"

namespace game {

namespace {

constexpr float kOverlaySeconds = 3.0f;

}  // namespace

// The overlay learns its state by comparing the colour with kInBay, so pass exactly that constant
// for a parked car; any other colour counts as out of the bay.
void parkingcompletescript::paintBay(engine::Color color) const {
  if (engine::SpriteRenderer* bay = parkingarea.get()) bay->color = color;
  if (engine::SceneObject* canvas = canvasparking.get())
    if (auto* overlay = canvas->getComponent<ParkingOverlay>()) overlay->setInBay(color == ParkingOverlay::kInBay);
}

void parkingcompletescript::fillBars(float fill) const {
  for (engine::Image* bar : {upperbar.get(), lowerbar.get()})
    if (bar) bar->fillAmount = fill;
}

void parkingcompletescript::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (engine::SceneObject* canvas = canvasparking.get()) canvas->setActive(true);
  paintBay(ParkingOverlay::kInBay);
  if (engine::Image* badge = parkingpng.get()) {
    badge->fillAmount = 1;
    if (auto* pulse = badge->object().getComponent<engine::Animation>()) {
      pulse->setEnabled(true);
      pulse->play(ParkingOverlay::kPulseClip);
    }
  }
  fillBars(1);
  // The car is reached through the camera that follows it. The inputs are zeroed once, on entry,
  // and nothing here holds them there.
  if (VehicleCamera* camera = VehicleCamera::instance.get())
    if (VehicleControl* car = camera->carScript.get()) car->accelFwd = car->steerAmount = car->accelBack = 0;
  // Each entry asks again; the level's outcome rule lets the first one count. The bay ends
  // an open-world task as it ends a level.
  if (MissionHost* manager = MissionHost::current()) manager->LevelEndCutscenesPlay();
  invoke(&parkingcompletescript::ParkingImageTurnOff, kOverlaySeconds);
}

void parkingcompletescript::onTriggerExit(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (engine::SceneObject* canvas = canvasparking.get()) canvas->setActive(false);
  paintBay(ParkingOverlay::kOutOfBay);
  if (engine::Image* badge = parkingpng.get()) badge->fillAmount = 0;
  fillBars(0);
  // A timer left running would cut the next visit short: enter at 0, leave at 1, enter again at 2,
  // and the overlay would vanish at 3 instead of 5.
  cancelInvoke(&parkingcompletescript::ParkingImageTurnOff);
}

void parkingcompletescript::ParkingImageTurnOff() {
  if (engine::SceneObject* canvas = canvasparking.get()) canvas->setActive(false);
}

void parkingcompletescript::exposeOperations(engine::OperationTable& ops) {
  ops.add("ParkingImageTurnOff", std::function<void()>([this] { ParkingImageTurnOff(); }));
}

}  // namespace game
