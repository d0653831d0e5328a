#pragma once
#include "engine/core/Engine.h"
#include "game/missions/MissionMeter.h"

namespace engine {
class Image;
}

namespace game {

// The story's arrest of a fleeing vehicle (one of one or two): while the player's car stays
// inside the volume around it the busted meter drains; an empty meter plays a 6-second arrest
// scene where the vehicle stands stopped, after which it is taken away and the second vehicle is let loose ("Arrest the second vehicle") or the
// player is sent to the police station ("GOTO THE POLICE STATION"). In arcade and open-world
// levels an empty meter starts the end cutscene instead.
class BIKERSCRIPT : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  bool firstvechile = false;
  engine::Ref<engine::Image> Bustedhealthbar;
  ObjectRef meterpanel;  // the meter's HUD panel, shown while this chase is on
  float Health = 1;
  float healthSpeed = 0.25f;  // meter drained per second of contact
  ObjectRef bustedcutsceneprefabs;
  ObjectRef policeparkingarea;
  ObjectRef bustedui;
  // Its own BIKERSCRIPT, first child and box collider start disabled; the first arrest
  // enables them.
  ObjectRef secondvechiletochase;

  // The meter's colour at `health`: green above 0.4, yellow above 0.2, red above 0.
  static engine::Color colourAt(float health);

  void ReduceHealth();
  void BustedCutSceneMultiCars();
  void BustedCutSceneMultiCarsOff();

  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  MissionMeter meter() const { return {Bustedhealthbar, meterpanel}; }
  void fullMeter() const;
  void releaseSecondVehicle() const;
  void stopAndStage();
};

}  // namespace game
