// The source tree keeps the direction docs/ARCHITECTURE.md draws: no include runs up a layer,
// and inside game/ and content/ no subsystem folder includes one on its own floor or above.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "IncludeLayers.h"

namespace {

// The build must define this macro as a string path, so the tests do not depend on the directory
// they are started from.
const std::filesystem::path kRepository = PATROL_REPOSITORY_DIR;

// The document is read again on each call, so an edit to the drawing counts without a rebuild.
layers::Floors drawnFloors() { return layers::readFloors(kRepository / "docs" / "ARCHITECTURE.md"); }

std::string describe(const std::vector<layers::Breach>& breaches) {
  std::string text;
  for (const auto& b : breaches) text += "\n  " + b.where + " includes " + b.included + ": " + b.why;
  return text;
}

// findBreaches passes over any layer without a number, so its empty result means something only if
// the drawing was read in full. This test makes sure of that.
TEST(IncludeLayers, TheDrawingNamesEveryLayerAndEverySubsystemFolder) {
  const layers::Floors floors = drawnFloors();
  for (const char* layer : {"engine", "services", "game", "content", "app"})
    EXPECT_TRUE(floors.layers.count(layer)) << layer;
  EXPECT_LT(floors.layers.at("engine"), floors.layers.at("services"));
  EXPECT_LT(floors.layers.at("game"), floors.layers.at("content"));
  // The tables are paired by pointer, which avoids copying the maps.
  for (const auto& [layer, table] : {std::pair{"game", &floors.game}, std::pair{"content", &floors.content}}) {
    for (const auto& entry : std::filesystem::directory_iterator(kRepository / "src" / layer)) {
      // Only folders directly under the layer need a floor; files at its root do not. A drawn
      // folder that no longer exists is not noticed.
      if (entry.is_directory()) {
        EXPECT_TRUE(table->count(entry.path().filename().string())) << layer << "/" << entry.path().filename();
      }
    }
  }
}

TEST(IncludeLayers, TheSourceTreeRunsOneWay) {
  const auto breaches = layers::findBreaches(kRepository / "src", drawnFloors());
  EXPECT_TRUE(breaches.empty()) << describe(breaches);
}

// A small tree with one planted include, judged by the drawn floors.
struct Plant {
  // Both paths are relative to the planted root, which stands in for src/.
  const char* file;
  const char* include;
  bool breach;
};

class PlantedInclude : public ::testing::TestWithParam<Plant> {};

TEST_P(PlantedInclude, IsFoundExactlyWhenItRunsAgainstTheFloors) {
  const Plant plant = GetParam();
  // The process id keeps parallel runs apart. A parameterised test's name ends in a slash and its
  // index, so each case gets a directory of its own.
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("patrol-layers-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(root);
  std::filesystem::create_directories((root / plant.file).parent_path());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // search. The planted include is indented and sits on the third line, after one in angle
  // brackets that must not count.
  std::ofstream(root / plant.file) << "#pragma once\n#include <vector>\n  #include \"" << plant.include << "\"\n";
  const auto breaches = layers::findBreaches(root, drawnFloors());
  // Removed before the checks, so a failed one leaves no tree behind; the breaches hold their own
  // strings.
  std::filesystem::remove_all(root);
  EXPECT_EQ(!breaches.empty(), plant.breach) << describe(breaches);
  if (!breaches.empty()) {
    EXPECT_EQ(breaches.front().where, std::string(plant.file) + ":3");
  }
}

// The expected results follow the floors drawn in the document, so moving a folder there can turn
// a row round. content/level and content/openworld appear in both directions, and only openworld
// may include level.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedInclude,
    ::testing::Values(Plant{"game/car/VehicleCamera.cpp", "game/menu/MainManager.h", true},          // up a floor
                      Plant{"game/ads/AdsReward.cpp", "game/level/GameplaylevelManager.h", true},    // up a floor
                      Plant{"game/level/PlaySceneManager.cpp", "game/menu/MainManager.h", true},     // same floor
                      Plant{"game/shell/SceneLoader.cpp", "game/ads/AdsManager.h", true},            // up from the ground
                      Plant{"game/sirens/Siren.h", "game/shell/ModeId.h", true},                     // a folder not drawn
                      Plant{"engine/core/Engine.cpp", "game/shell/StoredKeys.h", true},              // up a layer
                      Plant{"game/car/VehicleControl.h", "content/car/PoliceCar.h", true},           // up a layer
                      Plant{"content/level/PlayScene.cpp", "content/openworld/OpenWorldPanels.h", true},
                      Plant{"game/menu/CarSwitch.cpp", "game/car/VehicleControl.h", false},          // down
                      Plant{"game/level/Autopilot.cpp", "game/missions/MissionTarget.h", false},     // down
                      Plant{"content/openworld/OpenWorldScene.cpp", "content/level/PlayScene.h", false},
                      Plant{"content/Scenes.cpp", "content/openworld/OpenWorldPanels.h", false},     // the layer's root
                      Plant{"game/car/VehicleControl.cpp", "engine/physics/Rigidbody.h", false},     // down a layer
                      Plant{"game/car/VehicleControl.cpp", "CarRecords.h", false}));                 // beside it

}  // namespace
