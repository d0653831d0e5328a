// The autopilot plays every level of both modes in the real game, headless and without
// traffic: each is completed inside its 300 seconds and pays its 2000 coins once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/Session.h"
#include "game/shell/StoredKeys.h"

namespace {

struct LevelCase {
  int scene;  // 4 story, 3 arcade
  int level;
};

std::string caseName(const ::testing::TestParamInfo<LevelCase>& info) {
  return std::string(info.param.scene == 4 ? "Story" : "Arcade") + std::to_string(info.param.level);
}

std::vector<LevelCase> everyLevel() {
  std::vector<LevelCase> out;
  for (int i = 0; i < game::kStoryLevelCount; ++i) out.push_back({4, i});
  for (int i = 0; i < game::kArcadeLevelCount; ++i) out.push_back({3, i});
  return out;
}

class AutopilotLevelsTest : public ::testing::TestWithParam<LevelCase> {
 protected:
  std::filesystem::path dataDir;
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("patrol-autopilot-" + std::to_string(::getpid()) + "-" + caseName({GetParam(), 0}));
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }
};

// The level's scene, headless and without traffic, its briefing up.
std::unique_ptr<app::Session> startLevel(const std::filesystem::path& dataDir, LevelCase c) {
  app::Options options;
  options.headless = true;
  options.offline = true;
  options.memoryMB = 2200;  // the tier without traffic
  options.dataDir = dataDir;
  auto session = std::make_unique<app::Session>(options);
  game::keys::Level.set(session->engine().settings(), c.level);
  if (session->start(std::to_string(c.scene))) return nullptr;
  return session;
}

nlohmann::json runScript(app::Session& session, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(app::ScenarioRunner(session, out, err).run(in), 0) << err.str();
  std::istringstream lines(out.str());
  nlohmann::json last;
  for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
  return last;
}

TEST_P(AutopilotLevelsTest, CompletesTheLevelInsideItsTimeAndIsPaidOnce) {
  const LevelCase c = GetParam();
  const auto played = startLevel(dataDir, c);
  ASSERT_TRUE(played);
  app::Session& session = *played;

  nlohmann::json state = runScript(session, "wait 3\ntap LevelPanels/Briefing/Card/Start\nautopilot on\nstate\n");
  ASSERT_EQ(state["level"]["index"], c.level);
  // The intro (at most 30 s), then the driving against the countdown.
  double drivingFrom = -1;
  for (int i = 0; i < 70 && state["level"]["phase"] != "end" && state["level"]["phase"] != "complete"; ++i) {
    state = runScript(session, "wait 5\nstate\n");
    ASSERT_NE(state["level"]["phase"], "failed") << "the countdown ran out";
    if (drivingFrom < 0 && state["level"]["phase"] == "driving") drivingFrom = state["time"].get<double>();
  }
  ASSERT_TRUE(state["level"]["phase"] == "end" || state["level"]["phase"] == "complete");
  ASSERT_GE(drivingFrom, 0);
  const double driven = state["time"].get<double>() - drivingFrom;
  EXPECT_LT(driven, 300.0);
  // How much of the countdown was left (to the 5-second sampling), kept in the XML report.
  RecordProperty("secondsLeft", std::to_string(static_cast<int>(300.0 - driven)));
  state = runScript(session, "wait 12\nstate\n");
  EXPECT_EQ(state["level"]["phase"], "complete");
  EXPECT_EQ(state["settings"]["Coins"], 2000) << "one completion, one payment";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutopilotLevelsTest, ::testing::ValuesIn(everyLevel()), caseName);

// On an empty town the way to the first checkpoint is clear: once under way the car never
// stands, not even where its route ends on the lane beside the checkpoint.
TEST(AutopilotCheckpoints, DrivesOnToTheFirstCheckpointWithoutStopping) {
  const LevelCase cases[] = {{4, 1}, {3, 0}, {4, 11}};
  for (const LevelCase& c : cases) {
    const std::string name = caseName({c, 0});
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("patrol-autopilot-stop-" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(dataDir);
    {
      const auto played = startLevel(dataDir, c);
      ASSERT_TRUE(played) << name;
      app::Session& session = *played;
      nlohmann::json state = runScript(session, "wait 1\ntap LevelPanels/Briefing/Card/Start\nautopilot on\nstate\n");
      for (int i = 0; i < 240 && state["level"]["phase"] != "driving"; ++i) state = runScript(session, "wait 0.25\nstate\n");
      ASSERT_EQ(state["level"]["phase"], "driving") << name;
      const nlohmann::json firstGoal = state["level"]["goal"];
      state = runScript(session, "wait 3\nstate\n");  // under way
      for (int i = 0; i < 240 && state["level"]["goal"] == firstGoal; ++i) {
        EXPECT_GT(state["car"]["speed"].get<double>(), 1.0) << name << " stood at " << state["car"]["position"].dump();
        state = runScript(session, "wait 0.25\nstate\n");
      }
      EXPECT_NE(state["level"]["goal"], firstGoal) << name << ": the first checkpoint was reached";
    }
    std::filesystem::remove_all(dataDir);
  }
}

}  // namespace
