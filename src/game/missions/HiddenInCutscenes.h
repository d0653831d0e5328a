#pragma once
#include "engine/core/Engine.h"

namespace game {

// Keeps `hidden` switched off while the running play scene shows a cutscene's letter-box frame:
// the mission meters and the parking overlay belong to driving, not to an intro or an arrest.
class HiddenInCutscenes : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hidden;

  void onLateUpdate() override;
};

}  // namespace game
