#pragma once
#include "engine/core/Engine.h"
#include "game/missions/MissionMeter.h"

namespace engine {
class Image;
}

namespace game {

// The arrest of a fleeing vehicle in arcade and open-world levels: while the player's car
// stays inside the volume around the vehicle the busted meter drains, and once it is empty the
// level's end cutscene starts. In story mode an empty meter does nothing (BIKERSCRIPT runs
// the story's arrests).
class bustedscript : public engine::Component {
 public:
  engine::Ref<engine::Image> Bustedhealthbar;
  engine::Ref<engine::SceneObject> meterpanel;  // the meter's HUD panel, shown while this chase is on
  float Health = 1;
  float healthSpeed = 0.25f;  // meter drained per second of contact

  // The meter's colour at `health`: green above 0.41, yellow above 0.21, red below.
  static engine::Color colourAt(float health);

  void onEnable() override;
  void onDisable() override;
  void onTriggerStay(engine::Collider& other) override;

 private:
  MissionMeter meter() const { return {Bustedhealthbar, meterpanel}; }
};

}  // namespace game
