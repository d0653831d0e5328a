/*
 * Each test gets its own data directory, emptied before it and removed after, and a script is
 * played there through a session whose exit code, parsed output and errors come back in one
 * result.
 */
#pragma once
// Runs a scenario against the real game in a fresh data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/Session.h"

struct ScenarioResult {
  int code = 0;
  std::vector<nlohmann::json> states;
  std::string errors;
  bool windowed = false;
};

class ScenarioFixture : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;

  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's data.
    dataDir = std::filesystem::temp_directory_path() /
              ("patrol-scenario-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  ScenarioResult run(const std::string& script, app::Options options = {}) {
    options.headless = true;
    return runWindowed(script, options);
  }

  // As run(), with the window when `options.headless` is false.
  ScenarioResult runWindowed(const std::string& script, app::Options options) {
    options.dataDir = dataDir;
    app::Session session(options);
    ScenarioResult result;
    result.windowed = session.windowed();
    // When the session fails to start, the script is not run and states stays empty.
    if (auto e = session.start(options.scene)) {
      result.code = 2;
      result.errors = *e;
      return result;
    }
    std::istringstream in(script);
    std::ostringstream out, err;
    result.code = app::ScenarioRunner(session, out, err).run(in);
    std::istringstream lines(out.str());
    // Every output line has to be JSON: parse throws on anything else, a blank line included.
    for (std::string line; std::getline(lines, line);) result.states.push_back(nlohmann::json::parse(line));
    result.errors = err.str();
    return result;
  }
};
