// The music and effects volumes set in the menu are stored whichever way the player leaves:
// the exit panel, the end of the run, or a stop signal from the system.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "ChildGame.h"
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

struct LeavingTest : ::testing::TestWithParam<Leaving> {
  fs::path dir = fs::temp_directory_path() / ("patrol-leaving-" + std::to_string(::getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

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
    game.send(
        "wait 3.5\n"
        "tap PrivacyCanvas/PrivacyPanel/Card/Accept\n"
        "tap MenuCanvas/RewardsPanel/GiftCard/Continue\n"
        "tap MenuCanvas/MainPanel/Buttons/Settings\n"
        "tap MenuCanvas/SettingsPanel/Card/MusicSlider\n"   // the middle of a slider is 0.5
        "tap MenuCanvas/SettingsPanel/Card/EffectsSlider\n"
        "tap MenuCanvas/SettingsPanel/Card/Done\n"
        "state\n");
    ASSERT_TRUE(game.readLine()) << "the menu scenario did not run";  // the sliders have moved
    game.send(way.lines);
    if (way.signal) game.signal(way.signal);
    game.closeInput();
    EXPECT_EQ(game.wait(), way.exitCode);
  }
  engine::Log log;
  auto store = engine::SettingsStore::openFile(dir / "settings.db", log);
  EXPECT_NEAR(store->getFloat("MusicValue"), 0.5f, 0.01f);
  EXPECT_NEAR(store->getFloat("SoundValue"), 0.5f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
