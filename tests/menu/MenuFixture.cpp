/*
 * Prepares the menu for each test and offers the steps the tests are written in. SetUp() fills a
 * temporary data folder, points PATROL_DATA at it and registers the scenes, and startMenu() then
 * loads the menu. Tests write to the store between the two when the menu should start from a given
 * state. Objects are reached by path through at(), on which the checks, labels and taps are built.
 * TearDown() puts the environment back and deletes the folder.
 */
#include "MenuFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "content/Scenes.h"
#include "content/city/DataFiles.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// Writes the cars from kFixtureCars, so tests can compare the screen with the same table. Class
// and nitro are alike for every car. A comma goes before each entry but the first.
void writeGarage(const std::filesystem::path& dir) {
  std::ofstream cars(dir / "cars.json");
  cars << "{\"cars\": [";
  for (int i = 0; i < kFixtureCarCount; ++i) {
    const FixtureCar& c = kFixtureCars[i];
    cars << (i ? "," : "") << "{\"name\": \"" << c.name << "\", \"class\": \"Test\", \"price\": " << c.price
         << ", \"stats\": {\"topSpeed\": " << c.topSpeed << ", \"handling\": " << c.handling
         << ", \"acceleration\": " << c.acceleration << ", \"nitro\": 0.5}}";
  }
  cars << "]}";
  std::ofstream settings(dir / "build-settings.json");
  settings << R"({"links": {"rateUs": "https://store.test/game", "moreGames": "https://store.test/maker",
                            "privacyPolicy": "https://patrol.test/privacy"}})";
}

}  // namespace

void MenuFixture::SetUp() {
  // The process id and the test name keep tests that run at the same time in separate processes
  // out of each other's folder.
  dataDir = std::filesystem::temp_directory_path() /
            ("patrol-menu-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A parameterised test has a slash in its name, which adds a level to the path, so the parent
  // folders must be created too.
  std::filesystem::create_directories(dataDir);
  writeGarage(dataDir);
  // The menu loads the play scenes too: they need the shipped town and levels.
  const std::filesystem::path shipped = content::dataFile("");
  // The source folder was looked up before PATROL_DATA changes below. Looked up afterwards, it
  // would be the test's own folder.
  for (const char* file : {"city.json", "levels.json"}) std::filesystem::copy_file(shipped / file, dataDir / file);
  // Each test points the game at its own folder and gives the next test back the one it found.
  if (const char* before = std::getenv("PATROL_DATA")) previousDataDir = before;
  ::setenv("PATROL_DATA", dataDir.c_str(), 1);
  engine.device().setScreenSize(1920, 1080);
  game::MainManager::ModeSelected = game::ModeId::StoryMode;
  content::registerScenes(engine);
  engine::Engine::BuildBatch batch(engine);
  // Placed in the persistent scene so that it outlives a scene change: its call list keeps
  // counting when a test starts the menu twice. ads() relies on it.
  content::createAdsManager(engine.scenes().persistentScene());
}

void MenuFixture::TearDown() {
  // A variable that was not set before is removed again, not left behind as an empty one.
  if (previousDataDir)
    ::setenv("PATROL_DATA", previousDataDir->c_str(), 1);
  else
    ::unsetenv("PATROL_DATA");
  std::filesystem::remove_all(dataDir);
}

void MenuFixture::startMenu() {
  engine.scenes().loadScene(game::scenes::kMenu);
  frames(2);
  // A failed ASSERT leaves this function only, not the test that called it, and manager()
  // dereferences the same instance.
  ASSERT_TRUE(game::MainManager::instance) << "the menu has no manager";
}

void MenuFixture::frames(int count) {
  for (int i = 0; i < count; ++i) engine.frame(1.0 / 60);
}

void MenuFixture::seconds(double s) {
  // The 1e-6 in the loop keeps rounding in the summed frame times from adding a frame.
  const double until = engine.time().time() + s;
  while (engine.time().time() + 1e-6 < until) frames();
}

engine::SceneObject& MenuFixture::at(const std::string& path) {
  engine::SceneObject* o = engine.scenes().findByPath(path);
  // Throwing ends the test with the missing path in its message, and lets callers use the result
  // without a check.
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

bool MenuFixture::shown(const std::string& path) { return at(path).activeInHierarchy(); }

// This really presses the control when it can be tapped, so a test that expects no error has also
// set off the button's action.
std::optional<std::string> MenuFixture::tapError(const std::string& path) {
  auto* control = at(path).getComponent<engine::Selectable>();
  if (!control) return path + " is not a control";
  return ui.tap(*control);
}

void MenuFixture::tap(const std::string& path) {
  auto error = tapError(path);
  // The message is evaluated only when the expectation fails, so an empty error is never
  // dereferenced.
  EXPECT_FALSE(error) << *error;
}

std::string MenuFixture::label(const std::string& path) {
  auto* text = at(path).getComponent<engine::Text>();
  // A missing text comes back as a readable marker, so the failed comparison shows the path.
  return text ? text->text : "<no text at " + path + ">";
}

int MenuFixture::activeScene() {
  auto* scene = engine.scenes().activeScene();
  return scene ? scene->buildIndex() : -1;
}

bool MenuFixture::logged(const std::string& event) {
  auto& events = ads().loggedEvents();
  return std::find(events.begin(), events.end(), event) != events.end();
}

std::size_t MenuFixture::adCalls(const std::string& call) {
  auto& calls = ads().calls();
  // Counts exact matches since SetUp(), over every start of the menu in the test.
  return std::count(calls.begin(), calls.end(), call);
}
