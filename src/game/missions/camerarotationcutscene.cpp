/*
 * Switches the level between driving and a scanning scene with one function, showScan, which entry
 * calls with true and a timer calls with false. The same timer target is registered as an
 * operation, so the scene can also be ended by name.
 */
#include "game/missions/camerarotationcutscene.h"

#include "engine/core/Operations.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animation.h"
#include "game/missions/MissionHost.h"

namespace game {

namespace {

constexpr float kScanSeconds = 13.0f;
constexpr float kHeldDrag = 20.0f;

}  // namespace

// Without a level manager the scan's own three objects still switch. The return shows the whole
// HUD, whatever was hidden before, so a button that onofftrigger hid comes back.
void camerarotationcutscene::showScan(bool shown) {
  using M = MissionHost;
  if (MissionHost* manager = MissionHost::levelManager()) {
    M::show(manager->MainCamera, !shown);
    M::show({manager->cutsceneframe, manager->CutsceneCamera}, shown);
    // The return sets drag to 0, not to the value the car had before.
    manager->setCarDrag(shown ? kHeldDrag : 0.0f);
    M::show({manager->CarControllerCanvas, manager->InGameCanvas, manager->hudnavigationsystem, manager->twoexbutton},
            !shown);
  }
  M::show({cutscenecameras, prefabsforcheckpoints, scanningpannel}, shown);
}

void camerarotationcutscene::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  showScan(true);
  if (engine::SceneObject* panel = scanningpannel.get())
    if (auto* animation = panel->getComponent<engine::Animation>()) animation->play(animation->defaultClip);
  if (MissionHost* manager = MissionHost::levelManager()) manager->zeroCarInputs();
  invoke(&camerarotationcutscene::ReturnToGamePlay, kScanSeconds);
}

void camerarotationcutscene::ReturnToGamePlay() { showScan(false); }

void camerarotationcutscene::exposeOperations(engine::OperationTable& ops) {
  ops.add("ReturnToGamePlay", std::function<void()>([this] { ReturnToGamePlay(); }));
}

}  // namespace game
