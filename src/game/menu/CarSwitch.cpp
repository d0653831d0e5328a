/*
 * Goes through the whole list on each call instead of remembering the last choice, so one call is
 * enough to leave a single car driving.
 */
#include "game/menu/CarSwitch.h"

#include "engine/core/Operations.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"

namespace game {

void CarSwitch::CurrentCarActive(int current) {
  for (int i = 0; i < static_cast<int>(Cars.size()); ++i) {
    if (!Cars[i]) continue;
    auto* control = Cars[i]->getComponent<VehicleControl>();
    if (i != current) {
      if (control) control->activeControl = false;
      continue;
    }
    // The view setting belongs to the car, so it is copied to the camera along with the new
    // target.
    if (auto* camera = MyCamera ? MyCamera->getComponent<VehicleCamera>() : nullptr) {
      camera->target = Cars[i];
      camera->Switch = 0;
      if (control) camera->cameraSwitchView = control->carSetting.cameraSwitchView;
    }
    if (control) control->activeControl = true;
  }
}

void CarSwitch::exposeOperations(engine::OperationTable& ops) {
  ops.add("CurrentCarActive", std::function<void(int)>([this](int current) { CurrentCarActive(current); }));
}

}  // namespace game
