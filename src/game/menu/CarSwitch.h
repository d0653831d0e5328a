#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace game {

// Hands the chase camera and the driving controls to one car of a list.
class CarSwitch : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> Cars;
  engine::Ref<engine::SceneObject> MyCamera;  // carries the VehicleCamera

  // Car `current` drives and is followed from the chase view; every other car stops taking
  // input. An index outside the list switches every car off and leaves the camera alone.
  void CurrentCarActive(int current);
  void exposeOperations(engine::OperationTable& ops) override;
};

}  // namespace game
