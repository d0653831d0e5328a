#pragma once
#include "engine/core/Engine.h"

namespace game {

// Where the player must go next: the checkpoint chain's current checkpoint (or the story's
// completion volume at its end) while it is shown. It keeps `marker`, the object tagged
// "TP_Point" that the pointer, the route line, the minimap and the autopilot lead to, on that
// goal, and hides it while there is none.
class MissionGoal : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> marker;

  static inline engine::Ref<MissionGoal> instance;
  // The goal's object now, or none.
  static engine::SceneObject* currentGoal();

  void onCreate() override { instance = this; }
  void onLateUpdate() override;
};

}  // namespace game
