#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace game {

// The checkpoint chain of a mission: one hidden child per checkpoint, passed in child order.
// The car advances it (VehicleControl's trigger hook).
class CheckPoints : public engine::Component {
 public:
  static inline engine::Ref<CheckPoints> instance;
  std::vector<engine::Ref<engine::SceneObject>> checkPoints;
  int CP_Index = 0;

  void onCreate() override;
};

}  // namespace game
