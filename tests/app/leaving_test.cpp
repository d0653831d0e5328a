// The music and effects volumes set in the menu are stored whichever way the player leaves:
// the exit panel, closing the window, the end of the run, or a stop signal from the system.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <sstream>

#include "ChildGame.h"
#include "XvfbDisplay.h"
#include "app/ScenarioRunner.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace {

struct Leaving {
  const char* name;
  const char* lines;  // sent once the sliders have moved
  int signal;         // sent after the lines, 0 for none
  int exitCode;
};

struct LeavingWindowTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("patrol-leaving-" + std::to_string(::getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};
struct LeavingTest : LeavingWindowTest, ::testing::WithParamInterface<Leaving> {};

constexpr const char* kMoveTheSliders =
    "wait 3.5\n"
    "tap PrivacyCanvas/PrivacyPanel/Card/Accept\n"
    "tap MenuCanvas/RewardsPanel/GiftCard/Continue\n"
    "tap MenuCanvas/MainPanel/Buttons/Settings\n"
    "tap MenuCanvas/SettingsPanel/Card/MusicSlider\n"  // the middle of a slider is 0.5
    "tap MenuCanvas/SettingsPanel/Card/EffectsSlider\n"
    "tap MenuCanvas/SettingsPanel/Card/Done\n";

void expectStoredVolumes(const fs::path& dir) {
  engine::Log log;
  auto store = engine::SettingsStore::openFile(dir / "settings.db", log);
  EXPECT_NEAR(store->getFloat("MusicValue"), 0.5f, 0.01f);
  EXPECT_NEAR(store->getFloat("SoundValue"), 0.5f, 0.01f);
}

const Leaving kWays[] = {
    {"ExitPanel", "tap MenuCanvas/MainPanel/Exit\ntap MenuCanvas/ExitPanel/Card/Yes\nframes 2\n", 0, 0},
    {"EndOfTheRun", "", 0, 0},
    {"Terminated", "wait 3000\n", SIGTERM, 128 + SIGTERM},
    {"Interrupted", "wait 3000\n", SIGINT, 128 + SIGINT},
};

TEST_P(LeavingTest, VolumesAreStored) {
  const Leaving& way = GetParam();
  {
    ChildGame game({"--headless", "--offline", "--data-dir", dir.string()});
    game.send(std::string(kMoveTheSliders) + "state\n");
    ASSERT_TRUE(game.readLine()) << "the menu scenario did not run";  // the sliders have moved
    game.send(way.lines);
    if (way.signal) game.signal(way.signal);
    game.closeInput();
    EXPECT_EQ(game.wait(), way.exitCode);
  }
  expectStoredVolumes(dir);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeavingWindowTest, ClosingTheWindowStoresTheVolumes) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display";
  {
    app::Options options;
    options.offline = true;
    options.dataDir = dir;
    options.windowWidth = 640;
    options.windowHeight = 360;
    app::Session session(options);
    ASSERT_TRUE(session.windowed());
    ASSERT_EQ(session.start(std::nullopt), std::nullopt);
    std::istringstream script(kMoveTheSliders);
    std::ostringstream out, err;
    ASSERT_EQ(app::ScenarioRunner(session, out, err).run(script), 0) << err.str();
    SDL_Event close{};
    close.type = SDL_QUIT;  // what the window manager's close button sends
    ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    EXPECT_FALSE(session.step(app::Session::kHeadlessFrame));
  }
  expectStoredVolumes(dir);
}

}  // namespace
