#pragma once
#include "engine/core/Engine.h"

namespace game {

// A scanning scene on the way: the car stops, the cameras sweep over the next checkpoints
// with the scanning panel up, and 13 seconds later play goes on. It fires on every entry.
class camerarotationcutscene : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  ObjectRef cutscenecameras;
  ObjectRef scanningpannel;  // carries an animation, played on entry
  ObjectRef prefabsforcheckpoints;

  void ReturnToGamePlay();
  void onTriggerEnter(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  void showScan(bool shown);
};

}  // namespace game
