#pragma once
// The real menu scene on a headless engine with an in-memory store, a 1920 x 1080 screen and
// a data folder of its own holding a known garage.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MainManager.h"

// Cars of the fixture garage, in catalogue order.
struct FixtureCar {
  const char* name;
  int price;
  float topSpeed, handling, acceleration;  // 0..1 ratings
};
inline constexpr FixtureCar kFixtureCars[] = {
    {"Patrol", 0, 0.5f, 0.5f, 0.4f},
    {"Interceptor", 1000, 0.8f, 0.6f, 0.7f},
    {"Ranger", 1001, 0.6f, 0.9f, 0.5f},
    {"Pursuit", 5000, 1.0f, 0.7f, 1.0f},
};
inline constexpr int kFixtureCarCount = 4;

class MenuFixture : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();
  engine::UiModule& ui = engine.addModule<engine::UiModule>(false);
  engine::RenderModule& render = engine.addModule<engine::RenderModule>();
  engine::AudioModule& audio = engine.addModule<engine::AudioModule>();
  std::filesystem::path dataDir;
  std::optional<std::string> previousDataDir;  // PATROL_DATA as the test found it

  void SetUp() override;
  void TearDown() override;

  engine::SettingsStore& store() { return engine.settings(); }
  game::MainManager& manager() { return *game::MainManager::instance; }
  game::AdsManager& ads() { return *game::AdsManager::GetInstance(); }

  // Loads the menu and runs it until its manager has started.
  void startMenu();
  void frames(int count = 1);
  void seconds(double s);

  engine::SceneObject& at(const std::string& path);
  bool shown(const std::string& path);
  // Taps the control at `path` as a finger would; fails the test when it cannot be tapped.
  void tap(const std::string& path);
  // Why the control at `path` cannot be tapped, or nothing.
  std::optional<std::string> tapError(const std::string& path);
  std::string label(const std::string& path);
  int activeScene();
  bool logged(const std::string& event);
  std::size_t adCalls(const std::string& call);
};
