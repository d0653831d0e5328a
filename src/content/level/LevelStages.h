#pragma once
#include <memory>

#include "content/level/LevelData.h"
#include "content/missions/BriefingSet.h"
#include "content/missions/MissionHud.h"
#include "engine/core/Engine.h"

namespace game {
class PlaySceneManager;
class RoutePlanner;
}  // namespace game

namespace content {

struct City;

// What every level's stage is wired to.
struct StageKit {
  const City& city;
  game::PlaySceneManager& manager;
  std::shared_ptr<const game::RoutePlanner> planner;  // the mission vehicles' roads
  MissionHud hud;                                     // the meters and the parking overlay
  engine::Ref<engine::SceneObject> bustedui;          // the arrest overlay
  engine::Ref<engine::SceneObject> scanningpannel;    // the scanning scene's panel
  const BriefingSet* briefing = nullptr;               // the station's news room (story)
};

// One level's objects in the scene, each switched off until the manager calls for it: the
// mission (its set-up texts and the goals of its kind: the checkpoint chain and completion
// volume, the vehicles to arrest or escort, the bay, the crash site, the start and scan
// triggers), the car's spawn point, the intro cutscene with its camera keys and actors, the
// end cutscene around the car, and the level's own end-camera rig when it has one. Appends
// them to the manager's per-level arrays. Returns the level's own end rig, or none for the plain
// orbit.
engine::SceneObject* buildLevelStage(engine::Scene& scene, const StageKit& kit, const LevelSpec& level, int index,
                                     bool story);

// The end-cutscene camera rig of the given kind ("orbit", "crane", "sweep"), anchored on the
// player's car when it is switched on.
engine::SceneObject& buildEndRig(engine::Scene& scene, const std::string& kind, const std::string& name);

}  // namespace content
