#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "game/car/CheckpointChain.h"

namespace game {

// The checkpoint chain of a mission: one hidden child per checkpoint, passed in child order.
// The car advances it through CheckpointChain (VehicleControl's trigger hook). Every time the chain is switched on it
// is the current one and starts over at its first checkpoint, so a mission played again runs
// as fresh as the first time.
class CheckPoints : public engine::Component, public CheckpointChain {
 public:
  static inline engine::Ref<CheckPoints> instance;
  std::vector<engine::Ref<engine::SceneObject>> checkPoints;
  int CP_Index = 0;

  void onCreate() override;
  void onEnable() override;

  // CheckpointChain
  void showCurrent(bool shown) override;
  bool advance() override;
};

}  // namespace game
