/*
 * Turns what the car touches into mission progress and crash response. Trigger volumes tagged CP
 * or LCP lead to passCheckpoint, which moves the checkpoint chain on or, for LCP, asks the mode
 * manager for the end cutscenes. Collisions report their first contact point to carCollision, and
 * when the other object is a car too, slip2 is written on that car while this one's own body is
 * damped. Calls to the mode manager are skipped when there is none.
 */
#include "game/car/VehicleControl.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/car/CheckpointChain.h"
#include "game/car/LevelHooks.h"

namespace game {

namespace {

VehicleControl* carHit(const engine::Collision& collision) {
  // The component is looked up on the root of the hierarchy, so hitting a child part of a car
  // still finds the car.
  engine::SceneObject* other = collision.object.get();
  return other ? other->transform().root()->getComponent<VehicleControl>() : nullptr;
}

}  // namespace

void VehicleControl::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& volume = other.object();
  if (volume.compareTag("CP"))
    passCheckpoint(other, false);
  else if (volume.compareTag("LCP"))
    passCheckpoint(other, true);
}

void VehicleControl::passCheckpoint(engine::Collider& volume, bool last) {
  if (last) engine().log().debug("Mission Complete Well Done");
  CheckpointChain* chain = CheckpointChain::current();
  if (chain) chain->showCurrent(false);
  if (auto* chime = volume.object().getComponent<engine::AudioSource>()) playChime(*chime);
  // An LCP volume hides the current checkpoint but does not advance the chain.
  if (!last) {
    if (chain && chain->advance()) chain->showCurrent(true);
    return;
  }
  if (LevelHooks* manager = LevelHooks::modeManager()) manager->LevelEndCutscenesPlay();
}

void VehicleControl::playChime(engine::AudioSource& chime) {
  if (chime.isActiveAndEnabled()) {
    chime.play();
    return;
  }
  // Hiding the passed checkpoint has silenced its own source, so the car plays its chime.
  engine::AudioSource* own = chimeSource_.get();
  // The child source is made on first need and reused; clip, volume and output group are copied on
  // each call because checkpoints may differ in them.
  if (!own) {
    own = &object().createChild("CheckpointChime").addComponent<engine::AudioSource>();
    own->setPlayOnAwake(false);
    chimeSource_ = own;
  }
  own->setClip(chime.clip());
  own->setVolume(chime.volume());
  own->setOutputGroup(chime.outputGroup());
  own->play();
}

void VehicleControl::waittofailed() {
  if (LevelHooks* manager = LevelHooks::modeManager()) manager->LevelFailed();
}

void VehicleControl::waitforfade() {
  if (LevelHooks* manager = LevelHooks::modeManager()) manager->showFadeinout();
}

void VehicleControl::onCollisionEnter(const engine::Collision& collision) {
  if (carCollision && !collision.contacts.empty()) carCollision->raise(collision.contacts.front().point);
  VehicleControl* other = carHit(collision);
  if (!other) return;
  // The impact speed is capped at 10: a relative speed of 6 gives 6, one of 14 gives 10.
  other->slip2 = std::min(glm::length(collision.relativeVelocity), 10.0f);
  if (engine::Rigidbody* body = myRigidbody.get()) {
    const engine::Vec3 w = body->angularVelocity();
    // Pitch and roll spin are reversed and halved while yaw spin is halved in the same direction,
    // so (2, 2, 2) becomes (-1, 1, -1).
    body->setAngularVelocity({-0.5f * w.x, 0.5f * w.y, -0.5f * w.z});
    const engine::Vec3 v = body->velocity();
    body->setVelocity({v.x, 0.2f * v.y, v.z});
  }
}

void VehicleControl::onCollisionStay(const engine::Collision& collision) {
  if (VehicleControl* other = carHit(collision)) other->slip2 = 5;
}

}  // namespace game
