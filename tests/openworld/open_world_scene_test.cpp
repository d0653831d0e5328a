// The open world as `patrol --scene 2` starts it: the town and its traffic, the selected car
// free to drive, the chase camera and HUD, the route line and the navigation HUD, the cached
// navigation mesh.
#include <filesystem>

#include "PlayFixture.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/city/CityMap.h"
#include "content/city/DataFiles.h"
#include "content/town/DataDirectory.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/car/VehicleCamera.h"
#include "game/hud/Minimap.h"
#include "game/hud/NavigationPointer.h"
#include "game/level/GameplayManager.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/LineDraw.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"
#include "game/traffic/TrafficSystem.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct OpenWorld : PlayFixture {
  // The process id in the name keeps test processes that run at the same time from sharing caches.
  // TearDown deletes the folder, so each test starts with nothing cached, which the two cache
  // tests at the end rely on.
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("patrol-openworld-scene-" + std::to_string(::getpid()));
  content::CarCatalogue catalogue = content::CarCatalogue::load(content::dataFile("cars.json"));

  void SetUp() override {
    PlayFixture::SetUp();
    // Set before any scene loads, because the load writes the navigation mesh and the minimap's
    // picture into this directory.
    content::setDataDirectory(dataDir);
    content::registerScenes(engine);
  }
  void TearDown() override {
    // The setting is taken back before the folder is deleted, so nothing that runs later is left
    // with a path to a removed directory.
    content::setDataDirectory({});
    std::filesystem::remove_all(dataDir);
  }
  // Some tests load twice to compare a first start with a later one. ASSERT leaves only this
  // helper and not the test that called it, and it needs a function that returns void.
  void load() {
    engine.scenes().loadScene(game::scenes::kOpenWorld);
    step(2);
    ASSERT_EQ(engine.scenes().activeScene()->buildIndex(), game::scenes::kOpenWorld);
  }
  // Looked up at each call instead of being kept, so that it still answers for the current scene
  // after a second load().
  engine::SceneObject& player() { return *engine.scenes().findWithTag("Player"); }
  game::VehicleControl& car() { return *player().getComponent<game::VehicleControl>(); }
  const content::City& city() { return *engine.scenes().find("City")->getComponent<content::CityMap>()->city; }
};

TEST_F(OpenWorld, HasTheTownTheSelectedCarTheCameraTheControlsAndTheNavigationHud) {
  // Stored before load(), since the scene reads the selection while it builds the player's car.
  game::keys::SelectedCar.set(engine.settings(), 4);
  load();
  ASSERT_NE(engine.scenes().findWithTag("Player"), nullptr);
  EXPECT_EQ(player().name(), catalogue.car(4)->name);
  EXPECT_TRUE(car().activeControl);
  EXPECT_NE(player().findChild("BodyKit"), nullptr);
  EXPECT_NE(engine.scenes().find("City"), nullptr);
  EXPECT_NE(nav.navMesh(), nullptr);
  EXPECT_FALSE(engine.scenes().findWithTag("TP_Point")) << "no task runs yet: no goal";
  ASSERT_TRUE(game::VehicleCamera::instance);
  EXPECT_EQ(game::VehicleCamera::instance->carScript.get(), &car());
  EXPECT_NE(engine.scenes().find("CarControllerCanvas"), nullptr);
  // The car and its HUD are built apart, so this checks the link between them: the car must write
  // its speed into the very text that the canvas shows.
  EXPECT_EQ(car().speedtext.get(), engine.scenes().findByPath("CarControllerCanvas/SpeedReadout")->getComponent<engine::Text>());
  EXPECT_NE(player().findChild("RouteLine")->getComponent<game::LineDraw>(), nullptr);
  for (const char* path : {"HUDNavigationSystem/NavigationPointer", "HUDNavigationSystem/MinimapFrame/Minimap",
                           "HUDNavigationSystem/MinimapFrame/Minimap/MinimapRoute"})
    EXPECT_NE(engine.scenes().findByPath(path), nullptr) << path;
}

TEST_F(OpenWorld, AStoredCarIndexWithoutACarDrivesTheFirstCar) {
  // Each of these falls back to car 0 and is not clamped to the last car, from a negative index up
  // to the largest int.
  for (int stored : {-1, 6, 99, INT32_MAX}) {
    game::keys::SelectedCar.set(engine.settings(), stored);
    load();
    EXPECT_EQ(player().name(), catalogue.car(0)->name) << stored;
  }
}

TEST_F(OpenWorld, StartsOnTheRoadsAndTheRouteLineLeadsToTheTasksGoalOnly) {
  load();
  seconds(0.5);
  // Looks for the navigation mesh within 1 m of the car, so a start on a roof or beside the
  // drivable ground would fail.
  EXPECT_TRUE(nav.navMesh()->samplePosition(player().transform().position(), 1.0f)) << "on the drivable surface";
  auto* line = player().findChild("RouteLine")->getComponent<engine::LineRenderer>();
  // A line needs two points to show anything, so none or a single one both count as no route.
  EXPECT_LE(line->positions.size(), 1u) << "free driving leads nowhere";

  game::GameplayManager& m = *game::GameplayManager::instance;
  // Accepting the offer leads to the briefing, and LoadMission then starts task 0 and its intro.
  // Only after the intro does the phase become Driving, with a goal for the route.
  m.popupforlevel();
  m.LoadMission(0);
  seconds(9);  // the intro hands the car over at the task's spawn
  ASSERT_EQ(m.phase(), game::PlayPhase::Driving);
  const Vec3 at = player().transform().position();
  EXPECT_LT(glm::distance(at, m.AllSpawanPoints[0]->transform().position()), 1.5f);
  const auto& points = line->positions;
  ASSERT_GE(points.size(), 2u);
  EXPECT_LT(glm::distance(points.front(), at), 1.5f);
  engine::SceneObject* goal = engine.scenes().findWithTag("TP_Point");
  ASSERT_NE(goal, nullptr);
  const auto* chain = game::CheckPoints::instance.get();
  // The goal that the HUD and the route find by tag must be the first checkpoint of the running
  // chain, not one further along.
  EXPECT_LT(glm::distance(goal->transform().position(), chain->checkPoints[0]->transform().position()), 0.01f);
  // The front of the route is at the car and its back at the goal. The 1 m leeway allows for the
  // route ending near the goal and not exactly on it.
  EXPECT_LT(glm::distance(points.back(), goal->transform().position()), 1.0f);
}

// The route line keeps leading from the car as it drives after the intro (which put the car at
// the task's spawn, switching it off and on); the task's end cutscene shows the car where it
// stopped (in a parking task, on its bay), and the line to the goal under it is gone from the
// cutscene's first frame.
TEST_F(OpenWorld, TheRouteLineFollowsTheDriveAndIsNotDrawnInTheTasksEndCutscene) {
  load();
  game::GameplayManager& m = *game::GameplayManager::instance;
  m.popupforlevel();
  m.LoadMission(0);
  seconds(9);
  ASSERT_EQ(m.phase(), game::PlayPhase::Driving);
  auto* line = player().findChild("RouteLine")->getComponent<engine::LineRenderer>();
  // Throttle for two seconds, then half a second without it, so the car is well away from its
  // spawn when the line is read. A route drawn once and never refreshed would still begin back
  // there.
  game::VehicleCamera::instance->CarAccelForward(1);
  seconds(2);
  game::VehicleCamera::instance->CarAccelForward(0);
  seconds(0.5);
  ASSERT_GE(line->positions.size(), 2u);
  EXPECT_LT(glm::distance(line->positions.front(), player().transform().position()), 3.0f) << "refreshed as it drove";
  // The end cutscene is started directly, without driving the checkpoints, so a route is certainly
  // showing when it begins.
  m.LevelEndCutscenesPlay();
  step(1);
  EXPECT_LE(line->positions.size(), 1u) << "gone at once";
  // A single step would miss a route that is refreshed from time to time; two seconds give such a
  // refresh the chance to draw it again.
  seconds(2);
  EXPECT_LE(line->positions.size(), 1u) << "and not drawn again while the cutscene runs";
}

// Edges that merely touch do not count, because the comparisons are strict: pieces may stand flush
// against each other.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The HUD laid out in a 16:9 window, a small one, a 4:3 and a 5:4 one: the dial's figures, the
// minimap, the countdown and task lines, the buttons and the speed-up's icon each keep their own
// place, the goal's pointer and its distance keep off the countdown and the task lines wherever
// the goal is ahead, and the result card never lies over a drawn minimap.
TEST_F(OpenWorld, TheHudsPiecesNeverLieOverEachOtherInAnyWindow) {
  load();
  game::GameplayManager& m = *game::GameplayManager::instance;
  // A path that is not found is recorded as a failure and gives a default rectangle, so the
  // remaining pieces are still checked. Positions are read afresh at each call, as they change
  // with the window and the goal.
  auto rect = [&](const std::string& path) {
    engine::SceneObject* o = engine.scenes().findByPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
  };
  // Every pair of these 13 pieces is compared, which makes 78 checks per window. A new HUD piece
  // is covered only once its path is added here.
  const std::vector<std::string> hud{"CarControllerCanvas/Tachometer", "CarControllerCanvas/Speed",
                                     "CarControllerCanvas/Gear", "CarControllerCanvas/BoostBarBack",
                                     "CarControllerCanvas/SirenButton", "CarControllerCanvas/ResetButton",
                                     "CarControllerCanvas/CameraButton", "HUDNavigationSystem/MinimapFrame",
                                     "InGameCanvas/Countdown", "InGameCanvas/Task", "InGameCanvas/Instruction",
                                     "InGameCanvas/PauseButton", "InGameCanvas/TaskButton"};
  const std::vector<std::string> lines{"InGameCanvas/Countdown", "InGameCanvas/Task", "InGameCanvas/Instruction"};
  // Switched on by hand because no task is running: the layout has to hold with the task's lines
  // and button showing.
  for (const std::string& line : lines) engine.scenes().findByPath(line)->setActive(true);
  engine.scenes().findByPath("InGameCanvas/TaskButton")->setActive(true);
  engine::SceneObject& pointer = *engine.scenes().findByPath("HUDNavigationSystem/NavigationPointer");
  auto& goal = engine.scenes().activeScene()->createObject("AheadGoal");
  // The goal has no TP_Point tag; it is handed straight to the pointer as its target, so no task
  // has to run to place one.
  pointer.getComponent<game::NavigationPointer>()->target = goal;
  const engine::Camera& camera = *game::VehicleCamera::instance->_camera;
  for (const auto& [width, height] : {std::pair{1280, 720}, {960, 540}, {1024, 768}, {1280, 1024}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    engine.device().setScreenSize(width, height);
    // The rectangles only reflect the new window size after a step has laid the canvases out
    // again.
    step();
    for (std::size_t i = 0; i < hud.size(); ++i)
      for (std::size_t j = i + 1; j < hud.size(); ++j)
        EXPECT_FALSE(overlap(rect(hud[i]), rect(hud[j]))) << hud[i] << " and " << hud[j];
    // Ahead of the camera, from low to high in the view and across it.
    for (float up = 0; up <= 60; up += 4)
      for (float across = -40; across <= 40; across += 8) {
        // The point is given in the camera's own frame, 80 m ahead, so it follows wherever the
        // chase camera looks. Taking 4 off the height makes up for the marker floating 4 m over
        // its goal. That makes 16 heights by 11 places across, 176 goals per window.
        goal.transform().setPosition(camera.transform().transformPoint({across, up - 4, 80}));
        step();
        for (const std::string& line : lines) {
          EXPECT_FALSE(overlap(rect("HUDNavigationSystem/NavigationPointer"), rect(line)))
              << "the pointer over " << line << ", goal " << across << " across, " << up << " up";
          EXPECT_FALSE(overlap(rect("HUDNavigationSystem/NavigationPointer/Distance"), rect(line)))
              << "the distance over " << line << ", goal " << across << " across, " << up << " up";
        }
      }
    EXPECT_FALSE(overlap(rect("CutsceneFrame/IntroControls/SpeedUp/Icon"), rect("CutsceneFrame/IntroControls/SpeedUp/Label")));
    m.LevelCompletePannel->setActive(true);
    step();
    const auto* map = engine.scenes().findByPath("HUDNavigationSystem")->getComponent<engine::Canvas>();
    // Where the result card leaves no room, the map's canvas may be switched off instead, and its
    // rectangle then means nothing. Hence the step before this, which lets the HUD react to the
    // panel.
    if (map->enabled()) {
      EXPECT_FALSE(overlap(rect("LevelPanels/LevelComplete/Card"), rect("HUDNavigationSystem/MinimapFrame")));
    }
    // Put away again so that the next window size starts without the card.
    m.LevelCompletePannel->setActive(false);
  }
}

TEST_F(OpenWorld, TheCarDrivesOffAndTheMinimapFollowsIt) {
  load();
  step(25);  // settled on its springs
  const Vec3 start = player().transform().position();
  game::VehicleCamera::instance->CarAccelForward(1);
  seconds(2);
  const Vec3 moved = player().transform().position();
  EXPECT_GT(glm::distance(start, moved), 5.0f);
  EXPECT_GT(car().speed, 20.0f);
  // The up vector's y is the cosine of the tilt, so above 0.9 means that the car is within about
  // 26 degrees of upright and has not rolled over.
  EXPECT_GT(player().transform().up().y, 0.9f);
  const auto* map = engine.scenes().findByPath("HUDNavigationSystem/MinimapFrame/Minimap")->getComponent<game::Minimap>();
  const auto* image = map->object().getComponent<engine::Image>();
  // Turns the part of the picture shown back into world coordinates: its middle as a fraction,
  // times the picture's size, plus its corner. The y of the result is the world's z.
  const Vec2 middle = map->pictureCorner + (image->textureMin + image->textureMax) * 0.5f * map->pictureSize;
  EXPECT_NEAR(middle.x, moved.x, 0.5f);
  EXPECT_NEAR(middle.y, moved.z, 0.5f);
  EXPECT_LT(glm::distance(map->onMap(moved), Vec2(0.5f)), 1e-3f);
}

TEST_F(OpenWorld, TrafficCruisesTheTownAndEveryCarIsOnTheMinimap) {
  load();
  // The traffic needs a few seconds to get up to speed before it is judged.
  seconds(4);
  engine::SceneObject* traffic = engine.scenes().find("TrafficSystem");
  ASSERT_NE(traffic, nullptr);
  const auto& cars = traffic->getComponent<game::TrafficSystem>()->cars();
  ASSERT_GE(cars.size(), 20u);
  int moving = 0;
  // Adds one for each car that exists and is faster than 10; empty entries count as not moving.
  // More than half is enough, since some cars may be held up at any moment.
  for (const auto& car : cars) moving += car && car->speed() > 10;
  EXPECT_GT(moving, static_cast<int>(cars.size()) / 2);
  const auto* map = engine.scenes().findByPath("HUDNavigationSystem/MinimapFrame/Minimap")->getComponent<game::Minimap>();
  // Markers are counted whether they show or not, so cars off the map are included.
  EXPECT_EQ(map->groupMarkersInUse().size(), cars.size());
}

TEST_F(OpenWorld, KeepsTheNavigationMeshInTheDataDirectoryForTheNextLoad) {
  load();
  const auto cache = dataDir / "navmesh";
  ASSERT_TRUE(std::filesystem::is_directory(cache));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(cache)) files.push_back(entry.path());
  // Exactly one file, since the test began with an empty data directory and loaded one town.
  ASSERT_EQ(files.size(), 1u);
  const auto written = std::filesystem::last_write_time(files[0]);
  const auto polygons = nav.navMesh()->polygonCount();
  // An unchanged write time shows that the second load did not save the mesh again, and the equal
  // polygon count that what it read back matches what was built.
  load();
  EXPECT_EQ(std::filesystem::last_write_time(files[0]), written) << "loaded, not built again";
  EXPECT_EQ(nav.navMesh()->polygonCount(), polygons);
}

// The minimap's picture of the town is drawn at the first load and read back at the next.
TEST_F(OpenWorld, KeepsTheMinimapsPictureOfTheTownForTheNextLoad) {
  load();
  // Fetches the texture from the scene at each call, so that after the second load it is that
  // load's picture and not the first one's.
  const auto picture = [&] {
    return engine.scenes().findByPath("HUDNavigationSystem/MinimapFrame/Minimap")->getComponent<engine::Image>()->texture;
  };
  ASSERT_TRUE(picture());
  EXPECT_GT(picture()->width, 1000);
  const auto cache = dataDir / "minimap";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(cache)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const auto written = std::filesystem::last_write_time(files[0]);
  const int width = picture()->width;
  load();
  EXPECT_EQ(std::filesystem::last_write_time(files[0]), written) << "read, not drawn again";
  EXPECT_EQ(picture()->width, width);
}

}  // namespace
