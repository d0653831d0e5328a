#include "app/Session.h"

#include <charconv>

#include "content/Scenes.h"
#include "engine/input/Input.h"

namespace app {

struct Session::Platform {};

namespace {

std::unique_ptr<engine::SettingsStore> openSaveData(const Options& o, engine::Log& log) {
  const auto dir = o.dataDir.value_or(defaultDataDir());
  return engine::SettingsStore::openFile(dir / "settings.db", log);
}

std::optional<int> sceneIndex(engine::SceneManager& scenes, const std::string& name) {
  int index = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (ec == std::errc() && p == name.data() + name.size())
    return scenes.isRegistered(index) ? std::optional<int>(index) : std::nullopt;
  return scenes.indexOf(name);
}

}  // namespace

Session::Session(const Options& options) {
  engine::Log bootLog;  // the store may need to report before the engine exists
  engine_ = std::make_unique<engine::Engine>(openSaveData(options, bootLog));
  engine_->device().setOnline(!options.offline);
  engine_->device().overrideSystemMemoryMB(options.memoryMB);
  engine_->device().setLaunchUrls(!options.headless);
  engine_->addModule<engine::Input>();
  content::registerScenes(*engine_);
}

Session::~Session() = default;

bool Session::windowed() const { return platform_ != nullptr; }

std::optional<std::string> Session::start(const std::optional<std::string>& scene) {
  auto& scenes = engine_->scenes();
  int index = 0;
  if (scene) {
    auto found = sceneIndex(scenes, *scene);
    if (!found) return "no scene " + *scene;
    index = *found;
  }
  if (index != 0) {
    engine::Engine::BuildBatch batch(*engine_);
    content::createAdsManager(scenes.persistentScene());
  }
  scenes.loadScene(index);
  return std::nullopt;
}

bool Session::step(double seconds) {
  engine_->frame(seconds);
  return !engine_->device().quitRequested();
}

std::optional<std::string> Session::useControl(const std::string&, const std::string&) {
  return "this build has no UI layer";
}

std::optional<std::string> Session::setKey(const std::string& name, bool down) {
  const auto key = engine::keyFromName(name);
  if (!key) return "unknown key '" + name + "'";
  engine_->module<engine::Input>()->setKey(*key, down);
  return std::nullopt;
}

void Session::requestScreenshot(const std::string&) {}
bool Session::screenshotDone() const { return true; }

}  // namespace app
