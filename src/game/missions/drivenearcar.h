#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "game/missions/MissionMeter.h"

namespace engine {
class Image;
}

namespace game {

// On a vehicle the player escorts or tails: the volume around it is the safe distance. Inside
// it the security meter is full and green; after the player leaves it the meter steps down
// every 5 seconds (0.8, 0.5 yellow, 0.2 red). When the vehicle reaches the volume tagged
// "mayordestination" the mission's AI cars stop and, a second later, the level ends (arcade
// and open world; a story escort ends at its completion volume).
class drivenearcar : public engine::Component {
 public:
  engine::Ref<engine::Image> Securelevel;
  engine::Ref<engine::SceneObject> meterpanel;  // the meter's HUD panel, shown while the escort is on
  std::vector<engine::Ref<engine::SceneObject>> allaicars;  // entries may be empty

  void Orange();
  void Yellow();
  void Red();
  void ProtocolFail();
  void ProtocolComplete();
  void StopCarsFromMoving();

  void onEnable() override;
  void onDisable() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onTriggerEnter(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  MissionMeter meter() const { return {Securelevel, meterpanel}; }
  // The meter image switched on and showing `fill` in `color`.
  void showMeter(float fill, engine::Color color) const;
};

}  // namespace game
