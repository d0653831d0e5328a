#include "content/level/PlayScene.h"

#include <algorithm>

#include "content/AdCountdown.h"
#include "content/car/ChaseCamera.h"
#include "content/car/DrivingHud.h"
#include "content/car/GhostCar.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/city/CityMap.h"
#include "content/city/DataFiles.h"
#include "content/city/TownLighting.h"
#include "content/city/WorldEdges.h"
#include "content/level/LevelData.h"
#include "content/level/LevelPanels.h"
#include "content/level/LevelStages.h"
#include "content/level/MissionOverlays.h"
#include "content/level/RunRecording.h"
#include "content/missions/BriefingSet.h"
#include "content/town/DataDirectory.h"
#include "content/town/NavigationHud.h"
#include "content/town/RouteLine.h"
#include "content/town/TownScene.h"
#include "content/traffic/CityRoutePlanner.h"
#include "content/traffic/Traffic.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/ghost/GhostRun.h"
#include "game/replay/ReplayRecorder.h"
#include "game/hud/HudMeter.h"
#include "game/level/Autopilot.h"
#include "game/level/CutsceneRig.h"
#include "game/level/GameplaylevelManager.h"
#include "game/level/LevelSelection.h"
#include "game/level/PlaySceneManager.h"
#include "game/level/timer.h"
#include "game/missions/LineDraw.h"
#include "game/missions/MissionGoal.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"
#include "game/traffic/AiCarDriver.h"

namespace content {

using engine::Vec3;

namespace {

constexpr int kTrafficCars = 24;
constexpr std::uint32_t kTrafficSeed = 5;

engine::AudioSource& music(engine::SceneObject& parent, const char* name, const char* clip) {
  auto& s = parent.createChild(name).addComponent<engine::AudioSource>();
  if (auto* audio = parent.engine().module<engine::AudioModule>()) s.setClip(audio->clips().get(clip));
  s.setOutputGroup("Music");
  s.setLoop(true);
  s.setPlayOnAwake(false);
  return s;
}

void addSounds(engine::Scene& scene, game::PlaySceneManager& m) {
  auto& sounds = scene.createObject("LevelSounds");
  m.musicwithinlevel = &music(sounds, "MissionMusic", "music_mission");
  m.musicwithoutlevel = &music(sounds, "FreeMusic", "music_free");
  auto& click = sounds.createChild("Click").addComponent<engine::AudioSource>();
  if (auto* audio = scene.engine().module<engine::AudioModule>()) {
    click.setClip(audio->clips().get("click"));
    m.audioMixer = &audio->mixer();
  }
  click.setOutputGroup("Vfx");
  click.setPlayOnAwake(false);
  m.clicksound1 = &click;
}

// Every catalogue car, parked and switched off; the manager switches on the one to drive.
engine::SceneObject& addPoliceCars(engine::Scene& scene, game::PlaySceneManager& m, Vec3 parkedAt) {
  const CarCatalogue catalogue = CarCatalogue::load(dataFile("cars.json"));
  const int count = std::max<int>(1, static_cast<int>(catalogue.cars().size()));
  const int driven = game::carToDrive(scene.engine().settings(), count);
  engine::SceneObject* drivenCar = nullptr;
  for (int i = 0; i < count; ++i) {
    auto& car = buildCatalogueCar(scene, catalogueCarAt(catalogue, i));
    car.setTag("Player");
    car.transform().setPosition(parkedAt);
    car.getComponent<game::VehicleControl>()->activeControl = true;
    addRouteLine(car);
    car.setActive(false);
    m.AllPoliceCars.emplace_back(car);
    if (i == driven) drivenCar = &car;
  }
  return *drivenCar;
}

// The cutscenes' camera with their score on it: the score plays while a cutscene shows and stops
// with it; the manager silences it with the rest of a sped-up cutscene's sound.
engine::SceneObject& addCutsceneCamera(engine::Scene& scene, game::PlaySceneManager& m) {
  auto& camera = scene.createObject("CutsceneCamera");
  auto& lens = camera.addComponent<engine::Camera>();
  lens.fieldOfView = 55;
  lens.farClip = 900;
  camera.addComponent<engine::AudioListener>();
  camera.addComponent<game::CutsceneCameraFollow>();
  auto& score = music(camera, "Score", "music_mission");
  score.setPlayOnAwake(true);
  m.virtualcamerascutscene.emplace_back(score.object());
  camera.setActive(false);
  return camera;
}

// The station's news room for the story's briefings, once for all of them, well under the
// town where no car or camera of the drive comes.
BriefingSet stationBriefing(engine::Scene& scene, const City& city) {
  BriefingSet set = buildBriefingSet(scene);
  const engine::Vec2 centre = city.bounds.centre();
  set.root->transform().setPosition({centre.x, -60.0f, centre.y});
  // The room keeps its own lamps lit when the level outside is at dusk or night.
  set.tvscreencamera->addComponent<IndoorLamps>().town = TownLighting::of(scene.engine());
  return set;
}

}  // namespace

std::vector<engine::SceneObject*> buildPlayWorld(engine::Scene& scene, const TownScene& world,
                                                const std::vector<LevelDefinition>& levels, int first,
                                                bool story, const PlayWorldTraffic& traffic,
                                                game::PlaySceneManager& m) {
  const auto planner = std::make_shared<CityRoutePlanner>(world.town);
  // The cameras come first: the levels' scan and arrest scenes borrow them.
  game::VehicleCamera& chase = buildChaseCamera(scene);
  m.MainCamera = chase.object();
  m.CutsceneCamera = addCutsceneCamera(scene, m);
  const MissionOverlays overlays = buildMissionOverlays(scene);
  StageKit kit{world.city, m, planner, overlays.hud, overlays.bustedui, overlays.scanningpannel};
  const bool briefings = story && std::any_of(levels.begin(), levels.end(), [](const LevelDefinition& l) { return l.briefing; });
  const BriefingSet newsRoom = briefings ? stationBriefing(scene, world.city) : BriefingSet{};
  if (briefings) kit.briefing = &newsRoom;
  // The scene opens at the time of day of the level it plays, or of the task it offers first.
  if (TownLighting* lighting = TownLighting::of(scene.engine())) lighting->startAt(levels[first].time);
  std::vector<engine::SceneObject*> ownRigs;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i)
    ownRigs.push_back(buildLevelStage(scene, kit, levels[i], i, story));

  // Where the mission's next goal is: the pointer, the route line, the map and the autopilot
  // all lead there.
  auto& goal = scene.createObject("MissionGoal");
  auto& marker = goal.createChild("Marker");
  marker.setTag("TP_Point");
  goal.addComponent<game::MissionGoal>().marker = marker;

  const Vec3 start = m.AllSpawanPoints[first]->transform().position();
  engine::SceneObject& car = addPoliceCars(scene, m, start);
  for (const auto& c : m.AllPoliceCars) c->getComponentInChildren<game::LineDraw>(true)->target = marker;
  car.transform().setRotation(m.AllSpawanPoints[first]->transform().rotation());
  for (const auto& c : m.AllPoliceCars) keepOnTownRoads(*c, world.town);
  // The levels' fleeing vehicles run from the car the player drives.
  for (const auto& mission : m.AllmissionsPrefabs)
    for (auto* driver : mission->getComponentsInChildren<game::AiCarDriver>(true))
      if (driver->routeChoice == game::AiCarDriver::RouteChoice::Flee) driver->fleeFrom = car;

  // The best run's ghost, and the star times of each level.
  auto& ghost = scene.createObject("Ghost").addComponent<game::GhostRun>();
  ghost.ghostCars = buildGhostCars(scene, m.AllPoliceCars);
  ghost.folder = dataDirectory();
  ghost.keepsTracks = game::ReplayRecorder::recordsRuns;
  m.ghost = ghost;
  for (const LevelDefinition& level : levels) m.starTimes.push_back(level.stars);

  chase.transform().setPosition(car.transform().transformPoint({0, 2.5f, -6}));
  chase.transform().setRotation(car.transform().rotation());

  const DrivingHud hud = buildDrivingHud(scene);
  attachDrivingHud(chase, hud);
  for (const auto& c : m.AllPoliceCars) c->getComponent<game::VehicleControl>()->speedtext = hud.speedReadout;
  m.CarControllerCanvas = hud.canvas;
  m.rightcontrols = hud.rightHanded.group;
  m.leftcontrols = hud.leftHanded.group;
  m.Accelerationbtnright = hud.rightHanded.accelerate;
  m.brakebtnright = hud.rightHanded.brake;
  m.leftbtnright = hud.rightHanded.steerLeft;
  m.rightbtnright = hud.rightHanded.steerRight;
  m.Accelerationbtnleft = hud.leftHanded.accelerate;
  m.brakebtnleft = hud.leftHanded.brake;
  m.leftbtnleft = hud.leftHanded.steerLeft;
  m.rightbtnleft = hud.leftHanded.steerRight;

  // The pointer stays off the driving controls and the mission meters (the level's own HUD
  // lines are added when its panels are built).
  std::vector<engine::Ref<engine::SceneObject>> keepClear = hud.controls;
  for (game::HudMeter* meter : {overlays.hud.busted.get(), overlays.hud.security.get()})
    if (meter) keepClear.emplace_back(&meter->object());
  const NavigationHud navigation = buildNavigationHud(scene, car, *chase._camera, keepClear);
  m.hudnavigationsystem = navigation.hudNavigationSystem;
  m.minimap = navigation.minimap;
  showTownOnMinimap(navigation, *world.town);
  showRouteOnMinimap(navigation, *car.getComponentInChildren<engine::LineRenderer>(true));
  auto& cars = buildTraffic(scene, world.town, traffic.cars, traffic.seed);
  showTrafficOnMinimap(navigation, cars);
  m.trafficsystem = {cars};
  addSounds(scene, m);
  addGamePlayAdManager(scene);

  auto& pilot = scene.createObject("Autopilot").addComponent<game::Autopilot>();
  pilot.planner = planner;
  pilot.setEnabled(false);

  auto& lastShot = scene.createObject("LastCutscenePosition");
  lastShot.setTag("LastCutscenePosition");
  return ownRigs;
}

void addLevelTimer(engine::Scene& scene, engine::Text& countdown) {
  auto& clock = scene.createObject("LevelTimer").addComponent<game::timer>();
  clock.timer1 = &countdown;
}

void buildPlayScene(engine::Scene& scene, bool story) {
  addRunRecorder(scene);
  const TownScene world = buildTownScene(scene);
  const std::optional<LevelBook> book = loadLevels(dataFile("levels.json"), world.city.graph);
  if (!book) {
    // Nothing to play (the warning said why): back to the menu rather than an empty town.
    scene.engine().scenes().loadScene(game::scenes::kMenu);
    return;
  }
  const std::vector<LevelDefinition>& levels = story ? book->story : book->arcade;

  auto& managerObject = scene.createObject("GameplaylevelManager");
  auto& m = managerObject.addComponent<game::GameplaylevelManager>();
  m.levelCount = static_cast<int>(levels.size());
  const int level = game::levelToPlay(scene.engine().settings(), m.levelCount);
  buildPlayWorld(scene, world, levels, level, story, {kTrafficCars, kTrafficSeed + (story ? 0u : 1u)}, m);
  m.LevelEndCameras = buildEndRig(scene, "orbit", "LevelEndCameras");

  const std::string heading =
      std::string(story ? "STORY LEVEL " : "ARCADE LEVEL ") + std::to_string(level + 1) + " - " + levels[level].title;
  addLevelTimer(scene, buildLevelPanels(scene, m, heading));
}

}  // namespace content
