// What the command line reports back when a run cannot do what it was asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "XvfbDisplay.h"
#include "app/GameLoop.h"

namespace fs = std::filesystem;

namespace {

struct RunGameTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("patrol-run-game-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }
  app::Options options() const {
    app::Options o;
    o.dataDir = dir / "data";
    o.offline = true;
    return o;
  }
  fs::path script(const std::string& text) const {
    std::ofstream(dir / "run.txt") << text;
    return dir / "run.txt";
  }
};

TEST_F(RunGameTest, AFolderGivenAsTheScenarioFails) {
  app::Options o = options();
  o.headless = true;
  o.script = dir.string();
  EXPECT_EQ(app::runGame(o), 2);
  o.script = (dir / "missing.txt").string();
  EXPECT_EQ(app::runGame(o), 2);
}

TEST_F(RunGameTest, AScreenshotThatCannotBeWrittenFails) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display";
  std::ofstream(dir / "a-file") << "x";
  const fs::path targets[] = {
      dir / "no-such-folder" / "shot.png",
      dir / "a-file" / "shot.png",   // a file where the folder should be
      "/proc/patrol-shot.png",       // a place nobody may write, not even root
  };
  for (const fs::path& target : targets) {
    app::Options o = options();
    o.screenshot = target;
    o.screenshotAt = 0.1;
    o.windowWidth = 320;
    o.windowHeight = 180;
    o.script = script("wait 0.2\nquit\n").string();
    EXPECT_EQ(app::runGame(o), 1) << target;
    EXPECT_FALSE(fs::exists(target)) << target;
  }
}

TEST_F(RunGameTest, AScreenshotIsWrittenAndTheRunSucceeds) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display";
  app::Options o = options();
  o.screenshot = dir / "shot.png";
  o.screenshotAt = 0.1;
  o.windowWidth = 320;
  o.windowHeight = 180;
  o.script = script("wait 0.2\nquit\n").string();
  EXPECT_EQ(app::runGame(o), 0);
  EXPECT_GT(fs::file_size(dir / "shot.png"), 0u);
  // A run that ends before the screenshot's time has not written it.
  o.screenshotAt = 5;
  fs::remove(dir / "shot.png");
  EXPECT_EQ(app::runGame(o), 1);
}

}  // namespace
