/*
 * Builds the engine with its modules and scenes, attaches a window when one is wanted and can be
 * made, and runs frames for its callers. The constructor builds the engine before the window;
 * start() then loads a scene, and frames run through step() or through pump() and runFrame(). A
 * null platform_ means no window, and the code after each check still works then. The scheduled
 * screenshot is state shared by scheduleScreenshot(), step(), screenshotTaken() and
 * screenshotError().
 */
#include "app/Session.h"
#include "app/StopSignals.h"

#include "game/menu/MainManager.h"
#include "game/shell/DisplayOptions.h"
#include "game/shell/ModeId.h"

#include <charconv>

#include "app/ServicesSetup.h"
#include "content/Scenes.h"
#include "content/town/DataDirectory.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#if PATROL_HAS_PLATFORM
#include "engine/platform/WindowedPlatform.h"
#endif

namespace app {

#if PATROL_HAS_PLATFORM
struct Session::Platform {
  std::unique_ptr<engine::WindowedPlatform> window;
};
#else
// Empty, but still a complete type, which the unique_ptr in Session needs to destroy it. platform_
// stays null in such a build.
struct Session::Platform {};
#endif

namespace {

std::unique_ptr<engine::SettingsStore> openSaveData(const std::filesystem::path& dir, engine::Log& log) {
  return engine::SettingsStore::openFile(dir / "settings.db", log);
}

// Takes a build index or a name. The text counts as a number only if all of it was read: "2" is
// index 2, while "2b" stops at the b and is looked up as a name. An unregistered number gives
// nullopt and is not tried as a name.
std::optional<int> sceneIndex(engine::SceneManager& scenes, const std::string& name) {
  int index = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (ec == std::errc() && p == name.data() + name.size())
    return scenes.isRegistered(index) ? std::optional<int>(index) : std::nullopt;
  return scenes.indexOf(name);
}

// A value holds one type at a time, so just one of the three tests stores it, and it keeps its
// type in the new store.
std::unique_ptr<engine::SettingsStore> storeHolding(const engine::SettingValues& values) {
  auto store = engine::SettingsStore::inMemory();
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<std::int32_t>(&value)) store->setInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store->setFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) store->setString(key, *s);
  }
  return store;
}

}  // namespace

Session::Session(const Options& options, const engine::SettingValues* startFrom) : options_(options) {
  // A copy is kept because rebuild() starts again from these values, perhaps long after the
  // caller's are gone.
  if (startFrom) startFrom_ = *startFrom;
  buildEngine();
  // The window takes its size and mode from the engine's device, which buildEngine() has set by
  // now.
  if (!options.headless) openWindow();
}

// Used by the constructor and by rebuild(), so whatever a new engine needs must be set up here.
// The store is opened first because the engine takes it over, and the stored quality and display
// mode are read from it afterwards.
void Session::buildEngine() {
  const Options& options = options_;
  const auto dataDir = options.dataDir.value_or(defaultDataDir());
  content::setDataDirectory(dataDir);  // scenes cache what they build (the navigation mesh) there
  const bool verbose = verboseRun(options);
  engine::Log bootLog;  // the store may need to report before the engine exists
  bootLog.setVerbose(verbose);
  engine_ = std::make_unique<engine::Engine>(startFrom_ ? storeHolding(*startFrom_) : openSaveData(dataDir, bootLog));
  engine_->log().setVerbose(verbose);
  engine_->device().setOnline(!options.offline);
  engine_->device().overrideSystemMemoryMB(options.memoryMB);
  engine_->device().setLaunchUrls(!options.headless);
  // Frame order inside each phase follows this order: input before the UI routes pointers;
  // the renderer, UI and mixer then the window's presenter last.
  plugInServices(*engine_, dataDir, !startFrom_);
  engine_->addModule<engine::Input>();
  engine_->addModule<engine::UiModule>(!options.headless);
  engine_->addModule<engine::PhysicsModule>();
  engine_->addModule<engine::NavModule>();
  // A headless run draws nothing, so it builds no render frames either.
  auto& render = engine_->addModule<engine::RenderModule>();
  render.setBuildsFramesWithoutBackend(!options.headless);
  render.setQuality(game::storedQuality(engine_->settings()));
  // The synthesised sounds are made once and kept beside the save, made again when their recipe changes.
  engine_->addModule<engine::AudioModule>().clips().setCacheDirectory(dataDir / "sounds");
  content::registerScenes(*engine_);
  // Headless the mode is only kept, for the options panel to show and change.
  engine_->device().setDisplayMode(startDisplayMode(options, game::storedDisplayMode(engine_->settings())));
}

// The window outlives the engine it was attached to, so it must leave the old one before that is
// destroyed and move to the new one once it is fully built.
void Session::rebuild() {
#if PATROL_HAS_PLATFORM
  if (platform_) platform_->window->leave();
#endif
  engine_.reset();  // one engine at a time
  buildEngine();
#if PATROL_HAS_PLATFORM
  if (platform_) platform_->window->moveTo(*engine_);
#endif
}

void Session::openWindow() {
#if PATROL_HAS_PLATFORM
  const engine::DisplayMode& mode = engine_->device().displayMode();
  engine::WindowOptions w;
  w.width = mode.width;
  w.height = mode.height;
  w.fullscreen = mode.fullscreen;
  w.vsync = mode.vsync;
  // If no window can be made, platform_ stays null and the session goes on without one; windowed()
  // then tells the caller.
  if (auto window = engine::WindowedPlatform::create(*engine_, w))
    platform_ = std::make_unique<Platform>(Platform{std::move(window)});
#else
  engine_->log().warn("this build has no window; running headless");
#endif
}

// Defined here because Platform is only declared in the header, and destroying platform_ needs its
// full definition.
Session::~Session() = default;

bool Session::windowed() const { return platform_ != nullptr; }

// Without a scene name the index stays 0, the splash. An unknown name returns before the mode or a
// scene is touched.
std::optional<std::string> Session::start(const std::optional<std::string>& scene) {
  auto& scenes = engine_->scenes();
  int index = 0;
  if (scene) {
    auto found = sceneIndex(scenes, *scene);
    if (!found) return "no scene " + *scene;
    index = *found;
  }
  // A play scene started directly plays the mode the menu would have chosen for it.
  if (index == game::scenes::kStory) game::MainManager::ModeSelected = game::ModeId::StoryMode;
  // ModeSelected is shared by the whole program and not owned by a scene, so it has to be set
  // before loadScene() below.
  if (index == game::scenes::kArcade) game::MainManager::ModeSelected = game::ModeId::ArcadeMode;
  if (index == game::scenes::kOpenWorld) game::MainManager::ModeSelected = game::ModeId::OpenWorld;
  // The splash makes its own ads manager, so only a start that skips it needs one made here. The
  // block ends the build batch before the scene is loaded.
  if (index != 0) {
    engine::Engine::BuildBatch batch(*engine_);
    content::createAdsManager(scenes.persistentScene());
  }
  scenes.loadScene(index);
  return std::nullopt;
}

// Runs no frame. Once it returns false the caller should stop: nothing in runFrame() checks for a
// stop.
bool Session::pump() {
  if (stopSignal() != 0) return false;
#if PATROL_HAS_PLATFORM
  if (platform_ && !platform_->window->pumpEvents()) return false;
#endif
  return !engine_->device().quitRequested();
}

void Session::runFrame(double seconds, bool drawn) {
#if PATROL_HAS_PLATFORM
  if (platform_) platform_->window->setDrawing(drawn);
#endif
  engine_->frame(seconds);
}

void Session::redraw() {
#if PATROL_HAS_PLATFORM
  // A preceding runFrame() may have switched drawing off, so it is switched on again for this
  // picture.
  if (platform_) platform_->window->setDrawing(true);
#endif
  engine_->redraw();
}

void Session::divertInput(engine::Input* input) {
#if PATROL_HAS_PLATFORM
  if (platform_) platform_->window->divertInput(input);
#endif
}

void Session::setVisible(bool on) {
#if PATROL_HAS_PLATFORM
  if (platform_) platform_->window->setVisible(on);
#endif
}

// The stop signal and the window are checked before the frame, the game's own wish to quit after
// it, so the frame that asks to quit is still completed. With a screenshot due at 5 s and frames
// of 1/60 s, drawing starts with the frame that begins at about 4.967 s, as two more frames reach
// 5. The request is made after the frame that ends at 5 s, and the next frame drawn is the
// picture.
bool Session::step(double seconds) {
  if (stopSignal() != 0) return false;
#if PATROL_HAS_PLATFORM
  if (platform_ && !platform_->window->pumpEvents()) return false;
  // Before a screenshot's moment the frames are run, not drawn: the picture costs one frame.
  if (platform_ && !screenshotFile_.empty())
    platform_->window->setDrawing(screenshotRequested_ ||
                                  engine_->time().unscaledTime() + kFramesDrawnBeforeScreenshot * seconds >= screenshotAt_);
#endif
  engine_->frame(seconds);
  // Sums of 1/60 can end a hair under the due time, and the 1e-9 keeps that from costing another
  // frame. The flag allows one request for each schedule.
  if (!screenshotFile_.empty() && !screenshotRequested_ &&
      engine_->time().unscaledTime() + 1e-9 >= screenshotAt_) {
    // Set without a window too, so that screenshotTaken() can become true in a headless run.
    screenshotRequested_ = true;
#if PATROL_HAS_PLATFORM
    if (platform_) platform_->window->requestScreenshot(screenshotFile_);
#endif
  }
  return !engine_->device().quitRequested();
}

// Whatever is neither "tap" nor "hold" is treated as a release, so callers must check the action's
// name first.
std::optional<std::string> Session::useControl(const std::string& action, const std::string& path) {
  engine::SceneObject* object = engine_->scenes().findByPath(path);
  if (!object) return "no object at " + path;
  auto* control = object->getComponent<engine::Selectable>();
  if (!control) return path + " is not a UI control";
  auto& ui = *engine_->module<engine::UiModule>();
  if (action == "tap") return ui.tap(*control);
  if (action == "hold") return ui.press(*control);
  return ui.release(*control);
}

std::optional<std::string> Session::setKey(const std::string& name, bool down) {
  const auto key = engine::keyFromName(name);
  if (!key) return "unknown key '" + name + "'";
  engine_->module<engine::Input>()->setKey(*key, down);
  return std::nullopt;
}

// Independent of the scheduled screenshot: its file and flags are left alone, so screenshotError()
// knows nothing of this one.
void Session::screenshotNextFrame(const std::string& file) {
#if PATROL_HAS_PLATFORM
  if (platform_) platform_->window->requestScreenshot(file);
#endif
  if (!platform_) engine_->log().warn("no window: the screenshot " + file + " is not written");
}

// The time is compared with the engine's unscaled clock, so it counts from that clock's zero and
// not from this call. A new schedule replaces the previous one.
void Session::scheduleScreenshot(std::string file, double atSeconds) {
  screenshotFile_ = std::move(file);
  screenshotAt_ = atSeconds;
  screenshotRequested_ = false;
}

// Without a window the screenshot counts as taken once its time has come, so a caller waiting for
// it does not wait for a picture that cannot appear.
bool Session::screenshotTaken() const {
  if (!screenshotRequested_) return false;
#if PATROL_HAS_PLATFORM
  return !platform_ || platform_->window->screenshotDone();
#else
  return true;
#endif
}

std::optional<std::string> Session::screenshotError() const {
  if (screenshotFile_.empty()) return std::nullopt;
  // Being requested is not enough: the run may have ended before the next frame delivered the
  // picture.
  if (!screenshotRequested_ || !screenshotTaken())
    return "the run ended before the screenshot was due; " + screenshotFile_ + " was not written";
#if PATROL_HAS_PLATFORM
  if (platform_ && platform_->window->screenshotFailed())
    return "could not write the screenshot " + screenshotFile_ + " (does its folder exist, and may it be written?)";
#endif
  return std::nullopt;
}

}  // namespace app
