#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "game/car/LevelHooks.h"

namespace game {

// What the mission scripts ask of the play scene's manager: the scene objects they switch
// (cameras, cutscene frame, fade, the driving panels), the hold and release of the player's
// car, and the level's end. The level managers implement it; the missions reach them only
// through here. The open world's manager leaves the level scenes' own panels unset.
class MissionHost : public LevelHooks {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // --- the play scene's objects the missions switch ---
  ObjectRef selectedPoliceCar;
  ObjectRef MainCamera;
  ObjectRef CutsceneCamera;
  ObjectRef cutsceneframe;
  ObjectRef Fadeinout;
  ObjectRef CarControllerCanvas;
  ObjectRef hudnavigationsystem;
  // level scenes only
  ObjectRef InGameCanvas;
  ObjectRef twoexbutton;

  // --- the player's car ---
  // The briefing's (or a result's) still car: drag 20, no input, no velocity.
  virtual void holdCar() = 0;
  // Drag 0: the car is the player's again.
  virtual void freeCar() = 0;
  virtual void setCarDrag(float drag) = 0;
  virtual void zeroCarInputs() = 0;

  // --- the story's staged endings (level scenes only) ---
  virtual void LevelPartiallyCompleteNotification() {}
  virtual void LevelCompleteNotification() {}

  // Switches scene objects on or off; missing ones are skipped.
  static void show(const ObjectRef& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->setActive(shown);
  }
  static void show(const std::vector<ObjectRef>& objects, bool shown) {
    for (const ObjectRef& o : objects) show(o, shown);
  }

  // The selected mode's manager (see LevelHooks::modeManager).
  static MissionHost* modeManager() { return dynamic_cast<MissionHost*>(LevelHooks::modeManager()); }
  // The story and arcade scenes' manager, in either mode.
  static MissionHost* levelManager() { return dynamic_cast<MissionHost*>(LevelHooks::levelManager()); }
  // Whichever play scene's manager is there, the level scenes' first.
  static MissionHost* current() {
    if (MissionHost* level = levelManager()) return level;
    return dynamic_cast<MissionHost*>(LevelHooks::openWorldManager());
  }
};

}  // namespace game
