/*
 * Passes the scene from its animated intro to AI-driven cars. A tagged actor entering the volume
 * and a call to SkipLevelCalled both lead to handOver, which raises the fade, swaps the actors and
 * starts two timers. DisableAudioScript is separate: drivenearcar calls it when the escort
 * arrives.
 */
#include "game/missions/turnoffanimatedobjects.h"

#include "engine/core/Operations.h"
#include "engine/physics/Collider.h"
#include "game/missions/MissionHost.h"
#include "game/traffic/AiCarDriver.h"
#include "game/traffic/VehicleEngineSound.h"

namespace game {

void turnoffanimatedobjects::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag("animatedobject")) handOver();
}

void turnoffanimatedobjects::SkipLevelCalled() {
  // Called by the scene's manager as its intro ends; without one there is nothing to hand over to.
  if (!MissionHost::current()) return;
  handOver();
}

// Both timers count from this moment: the fade lifts at 2 seconds, and the main camera and this
// car's engine sound follow at 5, three seconds after the picture returns.
void turnoffanimatedobjects::handOver() {
  if (MissionHost* manager = MissionHost::modeManager()) MissionHost::show(manager->Fadeinout, true);
  invoke(&turnoffanimatedobjects::waittoofblackfade, 2.0f);
  if (engine::SceneObject* body = AnimatedBody.get()) body->setActive(false);
  // This object's own driver is optional; the cars in AiCars are started either way.
  if (auto* driver = object().getComponent<AiCarDriver>()) driver->setEnabled(true);
  invoke(&turnoffanimatedobjects::EnableCamera, 5.0f);
  for (const auto& car : AiCars)
    if (car) car->setEnabled(true);
}

void turnoffanimatedobjects::waittoofblackfade() {
  if (MissionHost* manager = MissionHost::modeManager()) MissionHost::show(manager->Fadeinout, false);
}

void turnoffanimatedobjects::EnableCamera() {
  if (MissionHost* manager = MissionHost::modeManager()) MissionHost::show(manager->MainCamera, true);
  if (auto* sound = object().getComponent<VehicleEngineSound>()) sound->setEnabled(true);
}

// Only the sounds of the cars in AiCars stop; the one EnableCamera starts on this object plays on
// unless it is listed too.
void turnoffanimatedobjects::DisableAudioScript() {
  for (const auto& car : AiCars)
    if (car)
      if (auto* sound = car->object().getComponent<VehicleEngineSound>()) sound->setEnabled(false);
}

void turnoffanimatedobjects::exposeOperations(engine::OperationTable& ops) {
  ops.add("SkipLevelCalled", std::function<void()>([this] { SkipLevelCalled(); }));
  ops.add("DisableAudioScript", std::function<void()>([this] { DisableAudioScript(); }));
}

}  // namespace game
