/*
 * Swaps the driving view for a scene on entry and swaps it back in turnondelay, which a timer or
 * the registered operation calls. The car is moved while the scene's cameras are on, so play
 * resumes from the new place. The actors in `animatedobjects` are not hidden again afterwards.
 */
#include "game/missions/startlevelontrigger.h"

#include "engine/core/Operations.h"
#include "engine/physics/Collider.h"
#include "game/ads/AdsManager.h"
#include "game/missions/MissionHost.h"

namespace game {

namespace {

constexpr float kSceneSeconds = 9.0f;
constexpr float kParkedDrag = 100.0f;

}  // namespace

void startlevelontrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  MissionHost* manager = MissionHost::levelManager();
  // Without a level manager the entry does nothing and the volume stays active for another try.
  if (!manager) return;
  using M = MissionHost;
  M::show(manager->CarControllerCanvas, false);
  M::show(manager->cutsceneframe, true);
  M::show({animatedobjects, cutscenecameras, cutscenevirtualcameras}, true);
  M::show(maincamera, false);
  invoke(&startlevelontrigger::turnondelay, kSceneSeconds);
  manager->zeroCarInputs();
  // With no car or no `carnewposition` the car stays where it entered, and the scene still plays.
  if (engine::SceneObject* car = manager->selectedPoliceCar.get(); car && carnewposition)
    car->transform().setPositionAndRotation(carnewposition->transform().position(),
                                            carnewposition->transform().rotation());
  M::show({manager->twoexbutton, manager->InGameCanvas, manager->hudnavigationsystem}, false);
  manager->setCarDrag(kParkedDrag);
  M::show(hudpointer, false);
  // The pending turnondelay must outlive this, as it alone gives the view and car back.
  object().setActive(false);
}

void startlevelontrigger::turnondelay() {
  if (auto* ads = AdsManager::GetInstance()) ads->ShowInterstitialAd();
  using M = MissionHost;
  M::show({cutscenecameras, cutscenevirtualcameras}, false);
  M::show(maincamera, true);
  MissionHost* manager = MissionHost::levelManager();
  if (manager) {
    manager->freeCar();
    M::show(manager->CarControllerCanvas, true);
    M::show(manager->cutsceneframe, false);
    M::show({manager->hudnavigationsystem, manager->twoexbutton, manager->InGameCanvas}, true);
  }
  // Outside the manager check, so time returns to normal speed even when no manager is found.
  engine().time().setTimeScale(1);
}

void startlevelontrigger::exposeOperations(engine::OperationTable& ops) {
  ops.add("turnondelay", std::function<void()>([this] { turnondelay(); }));
}

}  // namespace game
