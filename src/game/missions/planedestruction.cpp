/*
 * Launches a physics body at the first run and turns it into a fixed wreck when it meets the crash
 * zone. Two sequences run side by side: the medics and the smoke follow a clock started in
 * onStart, while the swap to the wreck waits for the trigger. The medics therefore come on time
 * whether or not the plane has hit anything.
 */
#include "game/missions/planedestruction.h"

#include <cmath>

#include "engine/core/Operations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/MissionHost.h"

namespace game {

namespace {

constexpr float kFlightSpeed = 70.0f;
constexpr float kMedicsAfter = 15.0f;
constexpr float kSmokeFor = 20.0f;
constexpr float kStartFadeAfter = 8.0f;
constexpr float kEndFadeAfter = 3.0f;

using M = MissionHost;

void showFade(bool shown) {
  if (MissionHost* manager = MissionHost::modeManager()) M::show(manager->Fadeinout, shown);
}

}  // namespace

void planedestruction::onCreate() { rb = object().getComponent<engine::Rigidbody>(); }

void planedestruction::onStart() {
  M::show(smoke_effects, true);
  if (engine::Rigidbody* body = rb.get()) {
    body->setKinematic(false);
    // One radian per second about the z axis, the direction of flight, gives a slow roll.
    body->setAngularVelocity({0, 0, 1});
    // The push is added to whatever velocity the body has and follows the world's forward axis,
    // not the way the plane is turned.
    body->setVelocity(body->velocity() + kFlightSpeed * engine::kForward);
  }
  invoke(&planedestruction::EnableMedicalTeam, kMedicsAfter);
}

void planedestruction::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("crashed")) return;
  M::show(blast, true);
  M::show(newaeroplane, false);
  M::show(Destroyedaeroplane, true);
  // From here physics no longer moves the body, so the pose set below holds.
  if (engine::Rigidbody* body = rb.get()) body->setKinematic(true);
  // The wreck comes to rest on its belly on the ground it hit, heading the way it flew.
  engine::Transform& t = object().transform();
  // Only the flat part of the heading is kept: (0.5, -0.7, 0.5) gives a yaw of 45 degrees, with
  // pitch and roll at 0. The height is the zone object's own position, so that object must sit at
  // ground level.
  const engine::Vec3 at = t.position(), heading = t.rotation() * engine::kForward;
  t.setPositionAndRotation({at.x, other.object().transform().position().y, at.z},
                           engine::quatFromEuler({0, glm::degrees(std::atan2(heading.x, heading.z)), 0}));
  invoke(&planedestruction::StartFade, kStartFadeAfter);
  invoke(&planedestruction::EndFade, kEndFadeAfter);
}

void planedestruction::EnableMedicalTeam() {
  M::show(mediacalteam1, true);
  if (!ambulances.empty()) M::show(ambulances.front(), true);
  // The smoke's time counts from this call, so after a normal start it ends at 15 + 20 = 35
  // seconds.
  invoke(&planedestruction::DisableSmoke, kSmokeFor);
}

void planedestruction::DisableSmoke() { M::show(smoke_effects, false); }
void planedestruction::StartFade() { showFade(true); }
void planedestruction::EndFade() { showFade(false); }

void planedestruction::exposeOperations(engine::OperationTable& ops) {
  ops.add("EnableMedicalTeam", std::function<void()>([this] { EnableMedicalTeam(); }));
  ops.add("DisableSmoke", std::function<void()>([this] { DisableSmoke(); }));
  ops.add("StartFade", std::function<void()>([this] { StartFade(); }));
  ops.add("EndFade", std::function<void()>([this] { EndFade(); }));
}

}  // namespace game
