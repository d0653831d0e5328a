#include "content/level/MissionStages.h"

#include "content/level/LevelVehicles.h"
#include "content/level/StageParts.h"
#include "content/missions/Aeroplane.h"
#include "content/missions/Ambulance.h"
#include "content/missions/Effects.h"
#include "content/missions/MedicalTeam.h"
#include "content/missions/Person.h"
#include "content/town/TownScene.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/HudMeter.h"
#include "game/hud/ParkingOverlay.h"
#include "game/level/CutsceneRig.h"
#include "game/level/GameplaylevelManager.h"
#include "game/level/thingfstoonaccordingtolevel.h"
#include "game/missions/BIKERSCRIPT.h"
#include "game/missions/MissionTarget.h"
#include "game/missions/RevealOnArrival.h"
#include "game/missions/bustedscript.h"
#include "game/missions/camerarotationcutscene.h"
#include "game/missions/drivenearcar.h"
#include "game/missions/parkingcompletescript.h"
#include "game/missions/planedestruction.h"
#include "game/missions/startlevelontrigger.h"
#include "game/missions/stroymodelevelcomplete.h"
#include "game/missions/turnoffanimatedobjects.h"
#include "game/traffic/AiCarDriver.h"

namespace content {

using engine::Vec3;

namespace {

// Which shown goal leads: a start volume, then a completion volume or bay, then a vehicle.
constexpr int kStartPriority = 4;
constexpr int kFinishPriority = 3;
constexpr int kVehiclePriority = 2;
constexpr float kEscortGap = 10.0f;  // metres the escort keeps behind the car
constexpr float kStartSceneSeconds = 9.0f;
constexpr float kScanSeconds = 13.0f;
// A suspect keeps to the streets around where it was found, drives about as fast as a patrol
// car in town, and quicker as the patrol car closes in on its tail.
constexpr float kSuspectRange = 280.0f;        // metres from its start its flight may lead
constexpr float kPairRange = 200.0f;           // each of two that split up keeps nearer its start
constexpr float kSuspectPursuedFactor = 1.35f;  // of its speed with the patrol car on its tail
constexpr float kSuspectPursuedFrom = 60.0f;    // metres: nearer, it starts to speed up
constexpr float kSuspectPursuedWithin = 20.0f;  // metres: nearer, it drives its quickest
constexpr float kSuspectLaneLimitFactor = 1.4f;  // of the lanes' limits
const game::DrivingRoute::Limits kSuspectLimits{7.5f, 4.0f};  // easing into corners, where a patrol car gains
// The aeroplane sets off this high and this far short of the crash site: flown level at its
// 70 m/s and falling, it meets the ground there.
constexpr float kApproachHeight = 32.0f;
constexpr float kApproachRun = 168.0f;
const engine::Color kFinishColour{1.0f, 0.8f, 0.1f, 1};
const engine::Color kStartColour{0.25f, 0.55f, 1.0f, 1};

engine::ClipPtr chime(engine::SceneObject& o) {
  auto* audio = o.engine().module<engine::AudioModule>();
  return audio ? audio->clips().get("checkpoint") : nullptr;
}

void target(engine::SceneObject& o, int priority, float keepDistance = 0) {
  auto& t = o.addComponent<game::MissionTarget>();
  t.priority = priority;
  t.keepDistance = keepDistance;
}

void triggerBox(engine::SceneObject& o, Vec3 size, Vec3 centre) {
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setSize(size);
  box.setCenter(centre);
  box.setTrigger(true);
}

// A mission vehicle at its start, its driver on the town's roads but standing until the intro
// hands it over.
engine::SceneObject& placedVehicle(engine::SceneObject& holder, const StageKit& kit, const LevelVehicle& v, int seed) {
  auto& car = buildLevelVehicle(holder.scene(), v.kind);
  car.transform().setParent(&holder, false);
  placeOnNearestLane(car, kit.city, v.start.position);
  auto* driver = car.getComponent<game::AiCarDriver>();
  driver->planner = kit.planner;
  driver->targetSpeed = v.speed;
  driver->seed = static_cast<std::uint32_t>(seed);
  driver->setEnabled(false);
  return car;
}

// Hands the mission's vehicles to their drivers when the intro ends.
void handOver(engine::SceneObject& mission, const std::vector<engine::SceneObject*>& vehicles) {
  auto& h = mission.createChild("HandOver").addComponent<game::turnoffanimatedobjects>();
  for (engine::SceneObject* v : vehicles) h.AiCars.emplace_back(v->getComponent<game::AiCarDriver>());
}

engine::SceneObject& completionVolume(engine::SceneObject& parent, Vec3 at) {
  auto& finish = goalVolume(parent, "Finish", at, "Untagged", kFinishColour, chime(parent));
  finish.addComponent<game::stroymodelevelcomplete>();
  target(finish, kFinishPriority);
  return finish;
}

// A painted bay (red while empty) with the parking overlay's script, shown.
engine::SceneObject& parkingBay(engine::SceneObject& parent, const StageKit& kit, const LevelPoint& at) {
  auto& bay = parent.createChild("ParkingBay");
  bay.transform().setPositionAndRotation(at.position, engine::quatFromEuler({0, at.yaw, 0}));
  auto& paintObject = bay.createChild("Paint");
  paintObject.transform().setLocalPosition({0, 0.03f, 0});
  auto& sprite = paintObject.addComponent<engine::SpriteRenderer>();
  sprite.size = {3.0f, 5.8f};
  sprite.color = game::ParkingOverlay::kOutOfBay;
  part(bay, "Beam", {0, 12, 0}, engine::meshes::cylinder(0.6f, 24, 12), glow({0.2f, 0.6f, 1.0f, 0.3f}));
  // Small, so that the car is well inside the lines when it touches it.
  triggerBox(bay, {1.0f, 3, 2.0f}, {0, 1.5f, 0});
  auto& script = bay.addComponent<game::parkingcompletescript>();
  script.parkingarea = sprite;
  if (game::ParkingOverlay* overlay = kit.hud.parking.get()) {
    script.parkingpng = overlay->badge;
    script.upperbar = overlay->upperbar;
    script.lowerbar = overlay->lowerbar;
    script.canvasparking = overlay->object();
  }
  target(bay, kFinishPriority);
  return bay;
}

// The arrest: the camera swings along the stopped suspect from behind the patrol car, on its
// tail, to the suspect's front, while an officer stands at the suspect's door. Its keys are
// relative to the suspect, whose place it takes when the arrest starts.
engine::SceneObject& arrestScene(engine::Scene& scene, const std::string& name) {
  auto& rig = scene.createObject(name);
  auto& eye = rig.createChild("Eye");
  const Vec3 between{0, 1, -2.5f};  // between the suspect and the patrol car behind it
  animateEye(eye, {{0, {{7, 2.2f, -11}, between}}, {3, {{9, 2.6f, -2}, between}}, {6, {{6, 3, 6}, between}}}, false);
  auto& officer = buildPerson(scene, &rig, "Officer", policemanLook());
  officer.transform().setLocalPosition({2.2f, 0, -0.5f});
  officer.transform().setLocalRotation(engine::lookRotation({-1, 0, 0}));  // turned to the suspect
  rig.addComponent<game::CutsceneRig>().eye = eye;
  rig.setActive(false);
  return rig;
}

// The start volume on the way: the mission's vehicles wait hidden in the group it returns
// and appear with a 9-second scene when the car drives in.
engine::SceneObject& startTrigger(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level,
                                  int index, Vec3 lookAt) {
  auto& group = mission.createChild("StartActors");
  group.setActive(false);
  const Vec3 at = level.startTrigger.position;
  auto& volume = goalVolume(mission, "StartTrigger", at, "Untagged", kStartColour, chime(mission));
  volume.setActive(true);
  target(volume, kStartPriority);
  auto& carAt = mission.createChild("StartCarPose");
  placeOnNearestLane(carAt, kit.city, at);

  auto& rig = mission.scene().createObject("StartScene" + std::to_string(index + 1));
  auto& eye = rig.createChild("Eye");
  animateEye(eye, {{0, {at + Vec3(-18, 14, -18), lookAt}}, {kStartSceneSeconds, {lookAt + Vec3(14, 8, -14), lookAt}}},
             false);
  rig.addComponent<game::CutsceneRig>().eye = eye;
  rig.setActive(false);

  auto& s = volume.addComponent<game::startlevelontrigger>();
  s.animatedobjects = group;
  s.cutscenecameras = kit.manager.CutsceneCamera;
  s.cutscenevirtualcameras = rig;
  s.maincamera = kit.manager.MainCamera;
  s.carnewposition = carAt;
  return group;
}

void thingsForLevel(engine::SceneObject& mission, engine::SceneObject& vehicle, const std::string& kind) {
  auto& things = mission.addComponent<game::thingfstoonaccordingtolevel>();
  game::thingfstoonaccordingtolevel::ObjectRef* slot = &things.robberscar;
  if (kind == "bike") slot = &things.bike;
  if (kind == "robbersvan") slot = &things.robbersvan;
  if (kind == "terroristvan") slot = &things.terroristvan;
  if (kind == "policecar") slot = &things.policecar;
  *slot = vehicle;
  vehicle.setActive(false);
}

void chase(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level, int index, bool story) {
  engine::SceneObject* holder = &mission;
  if (level.hasStartTrigger) holder = &startTrigger(mission, kit, level, index, level.suspects.front().start.position);
  std::vector<engine::SceneObject*> suspects;
  for (std::size_t i = 0; i < level.suspects.size(); ++i) {
    auto& car = placedVehicle(*holder, kit, level.suspects[i], index * 10 + static_cast<int>(i) + 1);
    // Flees from the player's car, which the play scene names once it has chosen it.
    auto* driver = car.getComponent<game::AiCarDriver>();
    driver->routeChoice = game::AiCarDriver::RouteChoice::Flee;
    driver->fleeRange = level.suspects.size() > 1 ? kPairRange : kSuspectRange;
    driver->pursuedSpeed = driver->targetSpeed * kSuspectPursuedFactor;
    driver->pursuedFrom = kSuspectPursuedFrom;
    driver->pursuedWithin = kSuspectPursuedWithin;
    driver->laneLimitFactor = kSuspectLaneLimitFactor;
    driver->limits = kSuspectLimits;
    auto& zone = car.createChild("BustedZone");
    triggerBox(zone, {8, 5, 14}, {0, 2, 0});
    target(car, kVehiclePriority);
    suspects.push_back(&car);
  }
  const game::HudMeter* meter = kit.hud.busted.get();
  if (!story && suspects.size() == 1) {
    auto& busted = suspects.front()->addComponent<game::bustedscript>();
    busted.healthSpeed = level.healthSpeed;
    if (meter) {
      busted.Bustedhealthbar = meter->fill;
      busted.meterpanel = meter->object();
    }
  } else {
    // After the story's last arrest the player brings the suspect to the station's bay; in the
    // open world the last arrest ends the task.
    engine::SceneObject* station = nullptr;
    engine::SceneObject* arrest = nullptr;
    if (story) {
      station = &parkingBay(mission, kit, level.finish);
      station->setActive(false);
      arrest = &arrestScene(mission.scene(), "ArrestScene" + std::to_string(index + 1));
    }
    for (std::size_t i = 0; i < suspects.size(); ++i) {
      auto& b = suspects[i]->addComponent<game::BIKERSCRIPT>();
      b.firstvechile = i == 0 && suspects.size() > 1;
      b.healthSpeed = level.healthSpeed;
      if (meter) {
        b.Bustedhealthbar = meter->fill;
        b.meterpanel = meter->object();
      }
      if (story) {
        b.bustedcutsceneprefabs = *arrest;
        b.policeparkingarea = *station;
      }
      b.bustedui = kit.bustedui;
      if (b.firstvechile) b.secondvechiletochase = *suspects[1];
      if (i == 1) {
        // Let loose by the first arrest.
        b.setEnabled(false);
        suspects[i]->transform().children().front()->setActive(false);
        suspects[i]->getComponent<engine::BoxCollider>()->setEnabled(false);
        suspects[i]->setActive(false);
      }
    }
  }
  // The level scenes' set-up switches on the fleeing vehicle of the story's first level and of
  // arcade levels 2 to 6 by the stored level; the open world's tasks have their own.
  const bool levelScene = dynamic_cast<game::GameplaylevelManager*>(&kit.manager) != nullptr;
  if (levelScene && ((story && index == 0) || (!story && index >= 1 && index <= 5)))
    thingsForLevel(mission, *suspects.front(), level.suspects.front().kind);
  handOver(mission, suspects);
}

void escort(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level, int index, bool story) {
  engine::SceneObject* holder = &mission;
  if (level.hasStartTrigger) holder = &startTrigger(mission, kit, level, index, level.escorted.start.position);
  auto& car = placedVehicle(*holder, kit, level.escorted, index * 10 + 1);
  auto* driver = car.getComponent<game::AiCarDriver>();
  driver->routeChoice = game::AiCarDriver::RouteChoice::FollowRoute;
  for (const LevelPoint& p : level.route) driver->waypoints.push_back(p.position);
  auto& zone = car.createChild("SafeZone");
  triggerBox(zone, {18, 6, 36}, {0, 3, -6});
  auto& near = car.addComponent<game::drivenearcar>();
  if (const game::HudMeter* meter = kit.hud.security.get()) {
    near.Securelevel = meter->fill;
    near.meterpanel = meter->object();
  }
  near.allaicars = {car};
  target(car, kVehiclePriority, kEscortGap);

  auto& destination = mission.createChild("Destination");
  destination.setTag("mayordestination");
  destination.transform().setPosition(level.route.back().position);
  triggerBox(destination, {12, 6, 12}, {0, 3, 0});
  if (story) {
    // The story's escort ends when the player joins the car at its destination.
    auto& reveal = destination.addComponent<game::RevealOnArrival>();
    reveal.arriving = car;
    reveal.revealed = completionVolume(mission, level.route.back().position);
  }
  handOver(mission, {&car});
}

void crashSite(engine::SceneObject& mission, const LevelDefinition& level) {
  engine::Scene& scene = mission.scene();
  const Vec3 site = level.hasFinish ? level.finish.position : level.checkpoints.back().position;
  const Aeroplane plane = buildAeroplane(scene);
  plane.root->transform().setParent(&mission, false);
  // It comes in low from the south and comes down on the site itself.
  plane.root->transform().setPosition(site + Vec3(0, kApproachHeight, -kApproachRun));
  auto& crash = plane.root->addComponent<game::planedestruction>();
  crash.newaeroplane = *plane.intact;
  crash.Destroyedaeroplane = *plane.wreck;
  crash.blast = *plane.blast;

  // The smoke trails from the plane and rises from its wreck; the wreck burns at the wing root
  // and at the torn-off engine.
  auto& smoke = buildSmoke(scene, plane.root);
  smoke.transform().setLocalPosition({0, 1.5f, 0});
  smoke.setActive(false);
  crash.smoke_effects = smoke;
  for (const Vec3 at : {Vec3(0.5f, 1.2f, 0.5f), Vec3(-7.0f, 0.6f, 4.0f), Vec3(-1.8f, 1.0f, -8.0f)})
    buildFire(scene, plane.wreck).transform().setLocalPosition(at);
  auto& medics = buildMedicalTeam(scene, &mission);
  medics.transform().setPositionAndRotation(site + Vec3(15, 0, 6), engine::quatFromEuler({0, -110, 0}));
  medics.setActive(false);
  crash.mediacalteam1 = medics;
  auto& ambulance = buildAmbulance(scene);
  ambulance.transform().setParent(&mission, false);
  ambulance.transform().setPositionAndRotation(site + Vec3(22, 0.2f, -4), engine::quatFromEuler({0, -20, 0}));
  ambulance.getComponent<game::AiCarDriver>()->setEnabled(false);
  ambulance.setActive(false);
  crash.ambulances = {ambulance};

  auto& zone = mission.createChild("CrashZone");
  zone.setTag("crashed");
  zone.transform().setPosition(site);
  triggerBox(zone, {90, 4, 140}, {0, 2, -20});
}

// The scanning scene: the cameras sweep over the level's checkpoints with beams over them.
void scan(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level, int index) {
  engine::Scene& scene = mission.scene();
  auto& marks = scene.createObject("ScanMarks" + std::to_string(index + 1));
  EyeKeys keys;
  const float step = kScanSeconds / float(std::max<std::size_t>(level.checkpoints.size(), 1));
  float t = 0;
  for (const LevelPoint& p : level.checkpoints) {
    auto& mark = marks.createChild("Mark");
    mark.transform().setPosition(p.position);
    part(mark, "Beam", {0, 20, 0}, engine::meshes::cylinder(2.0f, 40, 12), glow({1.0f, 0.25f, 0.2f, 0.35f}));
    keys.push_back({t, {p.position + Vec3(-40, 45, -40), p.position}});
    t += step;
  }
  keys.push_back({kScanSeconds, {level.checkpoints.back().position + Vec3(40, 50, 30), level.checkpoints.back().position}});
  marks.setActive(false);
  auto& rig = scene.createObject("ScanCameras" + std::to_string(index + 1));
  auto& eye = rig.createChild("Eye");
  animateEye(eye, keys, false);
  rig.addComponent<game::CutsceneRig>().eye = eye;
  rig.setActive(false);

  auto& volume = mission.createChild("Scan");
  volume.transform().setPosition(level.scan.position);
  triggerBox(volume, {14, 6, 14}, {0, 3, 0});
  auto& c = volume.addComponent<game::camerarotationcutscene>();
  c.cutscenecameras = rig;
  c.scanningpannel = kit.scanningpannel;
  c.prefabsforcheckpoints = marks;
}

}  // namespace

void buildMissionGoals(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level, int index,
                       bool story) {
  if (level.kind == kChase || level.kind == kTwoVehicleChase) chase(mission, kit, level, index, story);
  if (level.kind == kEscort) escort(mission, kit, level, index, story);
  if (level.kind == kParking) parkingBay(mission, kit, level.bay);
  if (level.kind == kCrashSite) crashSite(mission, level);
  if (level.hasScan) scan(mission, kit, level, index);
}

}  // namespace content
