#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace game {

// A place or a vehicle the player is sent to while its object is shown: a start volume, a
// vehicle to arrest or escort, a parking bay, a completion volume. Of those shown, the one
// with the highest `priority` is the mission's goal; the checkpoint chain comes after all.
class MissionTarget : public engine::Component {
 public:
  int priority = 0;
  // Metres to keep behind it (a vehicle to escort); 0: get to it.
  float keepDistance = 0;

  // The goal now, or none.
  static MissionTarget* current();

  void onEnable() override;
  void onDisable() override;

 private:
  static std::vector<engine::Ref<MissionTarget>>& shown();
};

}  // namespace game
