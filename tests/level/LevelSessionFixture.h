#pragma once
// A play scene run headless in a fresh data folder, one scenario after another against the same
// game, so a test can look at the game between them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "app/Session.h"
#include "engine/core/Engine.h"
#include "game/shell/StoredKeys.h"

class LevelSessionFixture : public ::testing::Test {
 protected:
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("patrol-level-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<app::Session> session;

  void SetUp() override { std::filesystem::remove_all(dataDir); }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Starts `scene` ("3", "4", "menu", ...) on a device too small for the town's traffic, the
  // stored "Level" at `level`, in the same data folder as the last one.
  void startScene(const std::string& scene, int level) {
    session.reset();
    app::Options options;
    options.headless = true;
    options.offline = true;  // no interstitial stops the game
    options.memoryMB = 2200;  // no traffic
    options.dataDir = dataDir;
    session = std::make_unique<app::Session>(options);
    game::keys::Level.set(session->engine().settings(), level);
    ASSERT_FALSE(session->start(scene).has_value());
  }

  // Runs `script`; the last state it printed, if any.
  nlohmann::json play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(app::ScenarioRunner(*session, out, err).run(in), 0) << err.str();
    std::istringstream lines(out.str());
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    return last;
  }
};
