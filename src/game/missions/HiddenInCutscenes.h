#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Canvas;
}

namespace game {

// Keeps driving HUD out of the running play scene's cutscenes (while its letter-box frame is
// shown: intros, arrests, end cutscenes). `hidden` is switched off in a cutscene and on outside
// one: the mission meters, which belong to driving alone. `canvas` is only not drawn in a
// cutscene: what the managers switch on or off on it (countdown, task line, minimap) stays as
// they left it and comes back with the drive.
class HiddenInCutscenes : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hidden;
  engine::Ref<engine::Canvas> canvas;
  // Panels over the play (the results, the pause): while one shows, `canvas` is not drawn either.
  std::vector<engine::Ref<engine::SceneObject>> coveredBy;

  void onLateUpdate() override;
};

}  // namespace game
