#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace game {

// A cutscene's camera rig: `eye` is the (animated) point the cutscene camera looks from. The
// rig most recently switched on is the one the cutscene camera follows (one without an eye
// only stages its props). `onPlayer` rigs take the player's car's place and heading when they
// are switched on (end cutscenes around the car); with `introSeconds` the rig starts the
// level's intro of that length when switched on.
class CutsceneRig : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> eye;
  bool onPlayer = false;
  float introSeconds = 0;

  // The rig the cutscene camera follows now, or none.
  static CutsceneRig* active();

  void onEnable() override;
  void onDisable() override;

 private:
  static std::vector<engine::Ref<CutsceneRig>>& enabledOrder();
};

// On the cutscene camera: takes the pose of the active rig's eye after everything has moved.
class CutsceneCameraFollow : public engine::Component {
 public:
  void onLateUpdate() override;
};

}  // namespace game
