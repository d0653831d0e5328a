// A seeded monkey plays every scene: random taps on whatever control is on screen, keys,
// waits, network and focus flips. After every action the game's state must hold: coins not
// below 0, progress in range, a car of the garage selected, the clock at normal speed unless a
// pause or a sped-up intro has it, and the player's car at a finite place and speed.
// PATROL_SOAK_ACTIONS and PATROL_SOAK_SEED make a long run (see the README).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "app/Session.h"
#include "app/StateReport.h"
#include "content/city/CarCatalogue.h"
#include "content/city/DataFiles.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "game/shell/StoredKeys.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr long kDefaultActions = 600;  // for each start scene
const char* const kKeys[] = {"up", "down", "left", "right", "space", "page_up", "page_down",
                             "left_shift", "right_shift", "escape", "w", "a", "s", "d"};

// Unset and empty both give the fallback. Text that does not start with a number gives 0, as
// strtol does.
long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Owns one running session and draws every choice from a single generator, so the same seed and
// scene repeat the same actions as long as the game itself responds the same way.
class Monkey {
 public:
  Monkey(std::string scene, fs::path dir, unsigned seed) : scene_(std::move(scene)), dir_(std::move(dir)), random_(seed) {
    restart();
  }

  // One random action; the game ending (the exit panel) starts it again.
  std::string act() {
    // Out of 100 rolls, 45 tap, 20 press or release a key, 25 let frames pass, 5 flip the network
    // and 5 flip the focus.
    const unsigned roll = random_() % 100;
    std::string what;
    bool running = true;
    if (roll < 45) {
      // Looked up afresh each time, since the last action may have changed the screen. With
      // nothing to tap, the action is just the single frame stepped below.
      const auto controls = visibleControls();
      if (!controls.empty()) {
        what = "tap " + controls[random_() % controls.size()];
        (void)session_->useControl("tap", what.substr(4));  // a control that cannot be used now is fine
      }
    } else if (roll < 65) {
      const std::string key = kKeys[random_() % std::size(kKeys)];
      // Presses and releases are drawn independently, so a key can stay held across many actions
      // or be released without having been pressed.
      const bool down = random_() % 2 == 0;
      what = "key " + std::string(down ? "down " : "up ") + key;
      (void)session_->setKey(key, down);
    } else if (roll < 90) {
      const long frames = 1 + random_() % 20;
      what = "frames " + std::to_string(frames);
      // Stops at the first step that reports the end, so an ended session is not stepped again.
      for (long i = 0; i < frames && running; ++i) running = session_->step(app::Session::kHeadlessFrame);
    } else if (roll < 95) {
      online_ = !online_;
      what = online_ ? "network online" : "network offline";
      session_->engine().device().setOnline(online_);
    } else {
      focused_ = !focused_;
      what = focused_ ? "focus gained" : "focus lost";
      session_->engine().device().setFocused(focused_);
    }
    // One more frame lets the action take effect before the caller reads the state. The short
    // circuit skips it when the game has already ended.
    running = running && session_->step(app::Session::kHeadlessFrame);
    if (!running) {
      what += " (the game ended; started again)";
      restart();
    }
    return what;
  }

  json state() { return json::parse(app::stateReport(session_->engine())); }

 private:
  void restart() {
    // The old session must be gone before the new one opens the same data directory; assigning
    // alone would construct the new one first.
    session_.reset();
    app::Options options;
    options.headless = true;
    options.dataDir = dir_;
    // The network state survives a restart, while focus is reset below, to match a new session.
    options.offline = !online_;
    session_ = std::make_unique<app::Session>(options);
    // Fatal assertions need a function returning void. A failure leaves only this function, not
    // its caller.
    ASSERT_EQ(session_->start(scene_), std::nullopt);
    focused_ = true;
  }

  std::vector<std::string> visibleControls() {
    std::vector<std::string> out;
    auto& engine = session_->engine();
    // Visible paths include plain texts and images, so only objects with a Selectable count as
    // controls.
    for (const std::string& path : engine.module<engine::UiModule>()->visiblePaths())
      if (auto* o = engine.scenes().findByPath(path); o && o->getComponent<engine::Selectable>()) out.push_back(path);
    return out;
  }

  std::string scene_;
  fs::path dir_;
  std::mt19937 random_;
  std::unique_ptr<app::Session> session_;
  bool online_ = false;
  bool focused_ = true;
};

// Why the state breaks an invariant, or nothing.
std::optional<std::string> broken(const json& s, int carCount) {
  const json& settings = s["settings"];
  // A key not stored yet reads as 0, which passes every range check below, so a fresh save is
  // valid.
  auto stored = [&](const char* key) { return settings.contains(key) ? settings[key].get<long>() : 0L; };
  if (stored("Coins") < 0) return "coins below 0";
  // Progress may equal the level count, meaning all are done, whereas the selected car is an index
  // and must stay below the car count.
  if (stored("StoryModeLevels") < 0 || stored("StoryModeLevels") > game::kStoryLevelCount) return "story progress out of range";
  if (stored("ArcadeModeLevels") < 0 || stored("ArcadeModeLevels") > game::kArcadeLevelCount)
    return "arcade progress out of range";
  if (stored("SelectedCar") < 0 || stored("SelectedCar") >= carCount) return "no such car selected";
  const double scale = s["timeScale"].get<double>();
  const std::string phase = s["level"].is_object() ? s["level"]["phase"].get<std::string>() : "";
  // Scale 0 is accepted only while paused and a scale above 1 only in the intro; 0.5 is refused in
  // any phase. Without a level the phase is empty, so only 1 passes.
  const bool held = (scale == 0 && phase == "paused") || (scale > 1 && phase == "intro");
  if (scale != 1 && !held) return "time scale " + std::to_string(scale) + " in phase '" + phase + "'";
  if (s["car"].is_object()) {
    // The number test comes first because JSON has no NaN or infinity: nlohmann writes them as
    // null, and get would throw on that.
    for (const json& v : s["car"]["position"])
      if (!v.is_number() || !std::isfinite(v.get<double>())) return "car position not finite";
    if (!s["car"]["speed"].is_number() || !std::isfinite(s["car"]["speed"].get<double>())) return "car speed not finite";
  }
  return std::nullopt;
}

struct MonkeySoakTest : ::testing::TestWithParam<const char*> {};

TEST_P(MonkeySoakTest, InvariantsHoldAfterEveryAction) {
  const std::string scene = GetParam();
  // Scene and process id in the name keep test runs side by side from sharing a save.
  const fs::path dir = fs::temp_directory_path() / ("patrol-monkey-" + scene + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const long actions = envNumber("PATROL_SOAK_ACTIONS", kDefaultActions);
  // Mixing in the scene's hash gives each scene its own sequence from one base seed.
  const auto seed = static_cast<unsigned>(envNumber("PATROL_SOAK_SEED", 1)) + std::hash<std::string>{}(scene);
  // Counted from the catalogue, so the limit follows cars.json when cars are added.
  const int carCount = static_cast<int>(content::CarCatalogue::load(content::dataFile("cars.json")).size());
  {
    // The block destroys the monkey and its session before the data directory is removed.
    Monkey monkey(scene, dir, seed);
    std::vector<std::string> recent;
    std::set<std::string> visited;  // the scenes the monkey reached, for the test's record
    for (long i = 0; i < actions; ++i) {
      recent.push_back(monkey.act());
      // Keeps the last eight actions, enough to show what led to a failure without printing the
      // whole run.
      if (recent.size() > 8) recent.erase(recent.begin());
      const json state = monkey.state();
      if (state["scene"].is_object()) visited.insert(state["scene"]["name"].get<std::string>());
      if (auto why = broken(state, carCount)) {
        std::string trail;
        for (const auto& a : recent) trail += "\n  " + a;
        // Returns from the test at once, so the cleanup at the end is skipped and the save stays
        // on disk.
        FAIL() << "action " << i << " (seed " << seed << "): " << *why << "; the last actions:" << trail << "\n"
               << state.dump();
      }
    }
    std::string scenes;
    for (const auto& name : visited) scenes += (scenes.empty() ? "" : " ") + name;
    RecordProperty("scenes", scenes);
  }
  fs::remove_all(dir);
}

// The scene names double as test name suffixes, so they must be unique and hold only characters
// gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Scenes, MonkeySoakTest, ::testing::Values("splash", "menu", "openworld", "arcade", "story"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
