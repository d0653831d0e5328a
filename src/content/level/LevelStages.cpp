/*
 * Builds the scene objects of one level and files them with the play manager, with the mission,
 * intro and end scene switched off. buildLevelStage makes the mission with its goals and lasting
 * scenery, then the intro flight, an optional end rig, the set-up component that ties texts and
 * rig to the mission, the spawn point and the end scene. The intro comes before the set-up because
 * a briefing holds back the intro's LevelStart props. Texts go through two engine channels that
 * the levels share.
 */
#include "content/level/LevelStages.h"
#include "content/level/LevelNews.h"
#include "content/level/LevelScenery.h"
#include "content/level/MissionStages.h"
#include "content/level/StageParts.h"

#include <cmath>

#include "content/city/City.h"
#include "content/town/LevelTimeOfDay.h"
#include "content/town/TownScene.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Animation.h"
#include "engine/render/Meshes.h"
#include "game/level/CutsceneRig.h"
#include "game/level/LevelComponents.h"
#include "game/level/PlaySceneManager.h"
#include "game/level/storymodelevels.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/stroymodelevelcomplete.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kEndSeconds = game::PlaySceneManager::kEndCutsceneSeconds;

// Volumes are numbered from 1 in the level's order. Without an audio module the chime stays null
// and is passed on like that.
void checkpointChain(engine::SceneObject& mission, const LevelDefinition& level) {
  engine::ClipPtr chime;
  if (auto* audio = mission.engine().module<engine::AudioModule>()) chime = audio->clips().get("checkpoint");
  auto& chain = mission.createChild("CheckPoints");
  const int count = static_cast<int>(level.checkpoints.size());
  for (int i = 0; i < count; ++i) {
    // The gold LCP mark falls on the last checkpoint only when no finish volume follows: with
    // three checkpoints and no finish, i = 2 gets LCP and the others CP; with a finish all three
    // are CP.
    const bool last = !level.hasFinish && i == count - 1;
    goalVolume(chain, "CheckPoint" + std::to_string(i + 1), level.checkpoints[i].position, last ? "LCP" : "CP",
               last ? engine::Color{1.0f, 0.8f, 0.1f, 1} : engine::Color{0.2f, 0.9f, 0.35f, 1}, chime);
  }
  if (level.hasFinish) {
    // The story's completion volume ends the chain: shown once the last checkpoint is passed.
    auto& finish = goalVolume(chain, "Finish", level.finish.position, "Untagged", {1.0f, 0.8f, 0.1f, 1}, chime);
    finish.addComponent<game::stroymodelevelcomplete>();
  }
  chain.addComponent<game::CheckPoints>();
}

// The intro's camera flight and, in its "LevelStart" group, the props it shows.
engine::SceneObject& introCutscene(engine::Scene& scene, const City& city, const LevelDefinition& level, int index) {
  auto& intro = scene.createObject("Intro" + std::to_string(index + 1));
  auto& eye = intro.createChild("Eye");
  EyeKeys keys;
  for (const CameraKey& k : level.introKeys) keys.push_back({k.time, {k.eye.position, k.look.position}});
  animateEye(eye, keys, false);
  auto& props = intro.createChild("LevelStart");
  for (const LevelActor& a : level.actors)
    if (!standsAllLevel(a.kind)) buildLevelActor(props, city, a, level);
  auto& rig = intro.addComponent<game::CutsceneRig>();
  rig.eye = eye;
  rig.introSeconds = level.introSeconds;
  intro.setActive(false);
  return intro;
}

// Around the car where it stopped: a ring of cones and a flashing beacon.
engine::SceneObject& endCutscene(engine::Scene& scene, int index) {
  auto& end = scene.createObject("End" + std::to_string(index + 1));
  for (int i = 0; i < 6; ++i) {
    // Six cones 60 degrees apart at radius 5.5: i = 0 stands at z = 5.5 and i = 3 opposite it at z
    // = -5.5.
    const float a = float(i) / 6 * 6.2832f;
    part(end, "Cone", {5.5f * std::sin(a), 0.45f, 5.5f * std::cos(a)}, engine::meshes::cylinder(0.25f, 0.9f, 10),
         paint({1.0f, 0.45f, 0.05f, 1}));
  }
  end.addComponent<game::CutsceneRig>().onPlayer = true;
  end.setActive(false);
  return end;
}

// The mission's set-up: its texts for the HUD, the station's briefing on a briefing level
// (which shows the intro's props when it ends) and the level's own end rig.
void levelSetup(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level,
                engine::SceneObject& levelStart, engine::SceneObject* ownRig) {
  // The levels share these channels, so the set-up keeps their addresses next to its own texts.
  // Writing the texts here would leave the words of whichever level was built last.
  auto& channels = mission.engine().channels();
  auto* task = &channels.get<std::string>("LevelTask");
  auto* instruction = &channels.get<std::string>("LevelInstruction");
  // A level marked for a briefing still takes the plain set-up below when the kit has no news
  // room.
  if (level.briefing && kit.briefing) {
    auto& b = mission.addComponent<game::storymodelevels>();
    b.policeman = kit.briefing->policeman;
    b.tvscreen = kit.briefing->tvscreen;
    b.tvscreencamera = kit.briefing->tvscreencamera;
    b.news = kit.briefing->news;
    if (kit.briefing->tvscreen) b.story = addLevelNews(*kit.briefing->tvscreen, level);
    b.levelstartprefabs = levelStart;
    b.task = task;
    b.taskText = level.task;
    b.instruction = instruction;
    b.instructionText = level.instruction;
    levelStart.setActive(false);
    if (!ownRig) return;
    // The briefing has published the texts; this one only brings the end rig.
    task = instruction = nullptr;
  }
  auto& setup = mission.addComponent<game::LevelComponents>();
  setup.task = task;
  setup.taskText = level.task;
  setup.instruction = instruction;
  setup.instructionText = level.instruction;
  if (ownRig) {
    setup.finalAnimationPresent = true;
    setup.finalAnimation = *ownRig;
  }
}

}  // namespace

engine::SceneObject& buildEndRig(engine::Scene& scene, const std::string& kind, const std::string& name) {
  auto& rig = scene.createObject(name);
  auto& eye = rig.createChild("Eye");
  EyeKeys keys;
  const Vec3 car{0, 1, 0};
  if (kind == "crane") {
    keys = {{0, {{-4, 2, -8}, car}}, {kEndSeconds, {{-2, 18, -14}, car}}};
  } else if (kind == "sweep") {
    keys = {{0, {{10, 2.5f, 6}, car}}, {kEndSeconds * 0.5f, {{0, 3, 11}, car}}, {kEndSeconds, {{-10, 2.5f, 6}, car}}};
  } else {  // orbit
    // Nine keys close a full circle of radius 9: i = 0 is at (0, 3.5, -9), i = 2 at (9, 3.5, 0),
    // and i = 8 is back at the start. Kinds other than crane and sweep land here too.
    for (int i = 0; i <= 8; ++i) {
      const float a = float(i) / 8 * 6.2832f;
      keys.push_back({kEndSeconds * float(i) / 8, {{9 * std::sin(a), 3.5f, -9 * std::cos(a)}, car}});
    }
  }
  animateEye(eye, keys, false);
  // Keys are relative to the rig, which takes the car's place when it is switched on.
  auto& r = rig.addComponent<game::CutsceneRig>();
  r.eye = eye;
  r.onPlayer = true;
  rig.setActive(false);
  return rig;
}

// Each call adds one entry to each of four manager arrays, which keeps them in step with one
// another. Calls have to follow the level order for position and index to agree; index counts from
// 0 while the object names count from 1.
engine::SceneObject* buildLevelStage(engine::Scene& scene, const StageKit& kit, const LevelDefinition& level, int index,
                                     bool story) {
  game::PlaySceneManager& manager = kit.manager;
  auto& mission = scene.createObject("Mission" + std::to_string(index + 1));
  if (level.kind == kCheckpointRun || level.kind == kCrashSite) checkpointChain(mission, level);
  buildMissionGoals(mission, kit, level, index, story);
  for (const LevelActor& a : level.actors)
    if (standsAllLevel(a.kind)) buildLevelActor(mission, kit.city, a, level);
  engine::SceneObject& intro = introCutscene(scene, kit.city, level, index);
  engine::SceneObject* ownRig = nullptr;
  // For "orbit" ownRig stays null, and the caller gets null back. A name buildEndRig does not know
  // still builds a rig here, which flies the orbit path.
  if (level.endRig != "orbit") ownRig = &buildEndRig(scene, level.endRig, "EndRig" + std::to_string(index + 1));
  // introCutscene makes the LevelStart group even for a level without props, which is what lets
  // the result be dereferenced here. The group's name must match in both places.
  levelSetup(mission, kit, level, *intro.findChild("LevelStart"), ownRig);
  mission.setActive(false);
  // Added while the mission is off: it turns the town when the level begins.
  mission.addComponent<LevelTimeOfDay>().time = level.time;
  manager.AllmissionsPrefabs.emplace_back(mission);

  auto& spawn = scene.createObject("Spawn" + std::to_string(index + 1));
  if (level.spawnOnLane)
    spawn.transform().setPositionAndRotation(level.spawnOnLane->position, engine::lookRotation(level.spawnOnLane->heading));
  else
    placeOnNearestLane(spawn, kit.city, level.spawn.position);
  manager.AllSpawanPoints.emplace_back(spawn);
  manager.AllCutscenes.emplace_back(intro);
  manager.AllEndCutscenes.emplace_back(endCutscene(scene, index));
  return ownRig;
}

}  // namespace content
