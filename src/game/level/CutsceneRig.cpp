/*
 * Keeps one shared list of enabled rigs that have an eye, in the order they were switched on, and
 * copies the last one's eye pose to the cutscene camera in late update. With no rig left the
 * camera keeps its pose.
 */
#include "game/level/CutsceneRig.h"

#include <algorithm>

#include "game/level/PlaySceneManager.h"

namespace game {

std::vector<engine::Ref<CutsceneRig>>& CutsceneRig::enabledOrder() {
  static std::vector<engine::Ref<CutsceneRig>> order;
  return order;
}

CutsceneRig* CutsceneRig::active() {
  auto& order = enabledOrder();
  // Stale rigs go first, so the back of the list is a live one and switching it off returns to the
  // rig before.
  std::erase_if(order, [](const engine::Ref<CutsceneRig>& r) { return !r || !r->isActiveAndEnabled(); });
  return order.empty() ? nullptr : order.back().get();
}

void CutsceneRig::onEnable() {
  if (engine::SceneObject* a = onPlayer ? engine().scenes().findWithTag("Player") : nullptr) {
    const engine::Vec3 euler = a->transform().eulerAngles();
    // Only the yaw is taken: the rig stays level on a slope.
    transform().setPositionAndRotation(a->transform().position(), engine::quatFromEuler({0.0f, euler.y, 0.0f}));
  }
  if (eye) enabledOrder().emplace_back(this);
  if (introSeconds > 0)
    if (PlaySceneManager* manager = PlaySceneManager::current()) manager->Playcutscene(introSeconds);
}

void CutsceneRig::onDisable() {
  std::erase_if(enabledOrder(), [this](const engine::Ref<CutsceneRig>& r) { return !r || r.get() == this; });
}

void CutsceneCameraFollow::onLateUpdate() {
  CutsceneRig* rig = CutsceneRig::active();
  engine::SceneObject* eye = rig ? rig->eye.get() : nullptr;
  if (eye) transform().setPositionAndRotation(eye->transform().position(), eye->transform().rotation());
}

}  // namespace game
