/*
 * Drains a meter while the player's collider stays in the trigger, and runs the arrest once it is
 * empty. ReduceHealth chooses the ending: story mode stages a scene and undoes it through two
 * delayed calls, while other modes release a second vehicle or hand over to the mode manager's end
 * cutscene. Health is the state they share: above 0 contact drains it, and at or below 0
 * onTriggerStay ignores contact.
 */
#include "game/missions/BIKERSCRIPT.h"

#include "engine/core/Operations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/AdsManager.h"
#include "game/missions/MissionHost.h"
#include "game/missions/MeterColors.h"
#include "game/shell/ModeId.h"
#include "game/traffic/AiCarDriver.h"

namespace game {

namespace {

constexpr float kArrestDelay = 1.0f;
constexpr float kArrestSceneSeconds = 6.0f;
constexpr float kArrestDrag = 20.0f;

using M = MissionHost;

}  // namespace

engine::Color BIKERSCRIPT::colourAt(float health) {
  // Both bounds are strict, so a value equal to 0.4f is already yellow and one equal to 0.2f is
  // red.
  if (health > 0.4f) return kMeterGreen;
  if (health > 0.2f) return kMeterYellow;
  return kMeterRed;
}

// Refills only the bar on screen. Health is left alone, so a caller that wants contact to drain
// the meter again must reset it too.
void BIKERSCRIPT::fullMeter() const { meter().set(1, kMeterGreen); }

void BIKERSCRIPT::onEnable() { meter().showPanel(true); }
void BIKERSCRIPT::onDisable() { meter().showPanel(false); }

void BIKERSCRIPT::onStart() {
  Health = 1;
  fullMeter();
}

void BIKERSCRIPT::onTriggerStay(engine::Collider& other) {
  if (other.object().compareTag("Player") && Health > 0) ReduceHealth();
}

void BIKERSCRIPT::ReduceHealth() {
  // Scaled by the fixed step: with healthSpeed 0.25 a full meter lasts about 4 s of contact, if
  // this runs once per physics step.
  Health -= engine().time().fixedDeltaTime() * healthSpeed;
  if (Health > 0) {
    meter().set(Health, colourAt(Health));
    return;
  }
  meter().setFill(0);  // the colour stays the last one shown
  // Empty: Health stays at or below 0, so this runs once per arrest.
  if (ModeSelected == ModeId::StoryMode) {
    invoke(&BIKERSCRIPT::BustedCutSceneMultiCars, kArrestDelay);
    return;
  }
  fullMeter();
  if (firstvechile && secondvechiletochase.get()) {
    // A two-vehicle chase in the open world: the first arrest lets the second one loose.
    object().setActive(false);
    // Comes after this object is switched off: onDisable hides the meter panel and the second
    // chase's onEnable shows its own, so a panel used by both stays visible.
    releaseSecondVehicle();
    return;
  }
  if (MissionHost* manager = MissionHost::modeManager()) {
    manager->showFadeinout();
    manager->LevelEndCutscenesPlay();
  }
}

void BIKERSCRIPT::BustedCutSceneMultiCars() {
  meter().set(0, kMeterRed);
  if (MissionHost* manager = MissionHost::levelManager()) {
    M::show({manager->Fadeinout, manager->MainCamera, manager->CutsceneCamera, manager->cutsceneframe}, true);
    M::show({manager->twoexbutton, manager->CarControllerCanvas, manager->InGameCanvas}, false);
    manager->setCarDrag(kArrestDrag);
    manager->zeroCarInputs();
  }
  fullMeter();
  stopAndStage();
  M::show({bustedcutsceneprefabs, bustedui}, true);
  invoke(&BIKERSCRIPT::BustedCutSceneMultiCarsOff, kArrestSceneSeconds);
}

void BIKERSCRIPT::stopAndStage() {
  // The arrested vehicle stands still for the arrest scene, which is played where it stands.
  if (auto* driver = object().getComponent<AiCarDriver>()) driver->setEnabled(false);
  // Velocities do not move a kinematic body, so only a dynamic one has to be stopped.
  if (auto* body = object().getComponent<engine::Rigidbody>(); body && !body->isKinematic()) {
    body->setVelocity(engine::Vec3(0.0f));
    body->setAngularVelocity(engine::Vec3(0.0f));
  }
  if (engine::SceneObject* scene = bustedcutsceneprefabs.get()) {
    const engine::Vec3 ahead = transform().forward();
    // Only the horizontal part of the heading counts, so the scene stands upright on a slope: a
    // forward of (0.6, 0.8, 0) becomes (1, 0, 0). A vehicle pointing almost straight up or down
    // leaves too little to normalize, and kForward is used instead.
    const engine::Vec3 heading = glm::length(engine::Vec3(ahead.x, 0, ahead.z)) > 1e-3f
                                     ? glm::normalize(engine::Vec3(ahead.x, 0, ahead.z))
                                     : engine::kForward;
    scene->transform().setPositionAndRotation(transform().position(), engine::lookRotation(heading));
  }
}

void BIKERSCRIPT::BustedCutSceneMultiCarsOff() {
  if (auto* ads = AdsManager::GetInstance()) ads->ShowInterstitialAd();
  MissionHost* manager = MissionHost::levelManager();
  if (manager) {
    M::show(manager->MainCamera, true);
    M::show({manager->cutsceneframe, manager->CutsceneCamera}, false);
    M::show(manager->Fadeinout, true);
    M::show({manager->twoexbutton, manager->CarControllerCanvas, manager->InGameCanvas}, true);
  }
  // The first of two vehicles only completes the level in part and brings on the second; otherwise
  // the level is complete and the parking area is shown.
  if (firstvechile) {
    if (manager) manager->LevelPartiallyCompleteNotification();
    releaseSecondVehicle();
  } else {
    if (manager) manager->LevelCompleteNotification();
    M::show(policeparkingarea, true);
  }
  M::show(bustedcutsceneprefabs, false);
  if (manager) {
    // Undoes the arrest drag of 20 set when the scene began; without it the player would drive on
    // against that drag.
    manager->freeCar();
    manager->zeroCarInputs();
  }
  M::show(bustedui, false);
  Health = 1;
  fullMeter();
  object().setActive(false);  // the arrested vehicle is taken away
}

void BIKERSCRIPT::releaseSecondVehicle() const {
  engine::SceneObject* second = secondvechiletochase.get();
  if (!second) return;  // a first vehicle without a second one: nothing to let loose
  if (auto* chase = second->getComponent<BIKERSCRIPT>()) chase->setEnabled(true);
  second->setActive(true);
  if (!second->transform().children().empty()) second->transform().children().front()->setActive(true);
  if (auto* box = second->getComponent<engine::BoxCollider>()) box->setEnabled(true);
}

void BIKERSCRIPT::exposeOperations(engine::OperationTable& ops) {
  ops.add("ReduceHealth", std::function<void()>([this] { ReduceHealth(); }));
  ops.add("BustedCutSceneMultiCars", std::function<void()>([this] { BustedCutSceneMultiCars(); }));
  ops.add("BustedCutSceneMultiCarsOff", std::function<void()>([this] { BustedCutSceneMultiCarsOff(); }));
}

}  // namespace game
