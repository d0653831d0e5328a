#pragma once
#include "engine/core/Engine.h"

namespace game {

// A mission that starts on the road: the player's car entering the volume plays a 9-second
// scene with the mission's actors, puts the car at `carnewposition` and hands it back.
// It fires once: its own object is hidden on entry.
class startlevelontrigger : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  ObjectRef animatedobjects, cutscenecameras, cutscenevirtualcameras, maincamera;
  ObjectRef carnewposition;
  ObjectRef hudpointer;

  void turnondelay();
  void onTriggerEnter(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;
};

}  // namespace game
