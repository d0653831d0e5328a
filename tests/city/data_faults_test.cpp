// Data files that cannot be used never stop the game: each loader says which file and field
// it refused and goes on with the shipped values.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CityTestSupport.h"
#include "content/city/CarCatalogue.h"
#include "content/level/LevelData.h"
#include "content/menu/BuildSettings.h"
#include "engine/core/Engine.h"

namespace fs = std::filesystem;

namespace {

// Collects the engine's log lines while a test runs loaders on bad or shipped files. The sink
// ignores its first argument and stores each line it is given, whatever its kind.
struct DataFaultTest : ::testing::Test {
  engine::Engine engine;
  std::vector<std::string> warnings;
  void SetUp() override {
    engine.log().setSink([this](std::string_view, std::string_view line) { warnings.emplace_back(line); });
  }
  // Both texts have to stand in the same logged line, so a file named in one line and a reason in
  // another do not count. With `b` left out, `a` alone decides.
  bool warned(const std::string& a, const std::string& b = "") const {
    for (const auto& w : warnings)
      if (w.find(a) != std::string::npos && w.find(b) != std::string::npos) return true;
    return false;
  }
};

TEST_F(DataFaultTest, AFolderWhereAFileShouldBeFallsBackToTheShippedFile) {
  // The process id keeps test runs that go on at the same time out of each other's folders.
  const fs::path dir = fs::temp_directory_path() / ("patrol-data-folders-" + std::to_string(::getpid()));
  for (const char* name : {"cars.json", "city.json", "build-settings.json", "levels.json"})
    fs::create_directories(dir / name);
  const auto shippedCars = content::CarCatalogue::load(content::shippedDataFile("cars.json"));
  EXPECT_EQ(content::CarCatalogue::load(dir / "cars.json").size(), shippedCars.size());
  EXPECT_EQ(content::loadCityConfig(dir / "city.json").columns, content::loadCityConfig(content::shippedDataFile("city.json")).columns);
  EXPECT_FALSE(content::menu::loadStoreLinks(dir / "build-settings.json").rateUs.empty());
  // Levels are loaded against a road graph, so the shipped town's graph is passed along with the
  // unusable path.
  EXPECT_TRUE(content::loadLevels(dir / "levels.json", shippedCity().graph).has_value());
  for (const char* name : {"cars.json", "city.json", "build-settings.json", "levels.json"})
    EXPECT_TRUE(warned((dir / name).string(), "not a file")) << name;
  // The checks above are EXPECTs, which do not return, so the folders are removed after a failed
  // check too.
  fs::remove_all(dir);
}

TEST_F(DataFaultTest, OutOfRangeNumbersAreHeldAndNamed) {
  // `holds` loads the file itself and judges the value that comes out; `field` is the path the
  // logged line has to name.
  struct Case {
    const char* file;
    const char* json;
    const char* field;
    std::function<bool(const fs::path&)> holds;
  };
  // Two kinds of repair are covered. A single number such as carPower has to come back within its
  // limit, while one bad gear ratio brings back the whole default list. 1e39 does not fit a float,
  // whose largest value is about 3.4e38.
  const Case cases[] = {
      {"city.json", R"({"grid": {"origin": [1e7, -1e8]}})", "grid.origin",
       [](const fs::path& p) {
         const auto c = content::loadCityConfig(p);
         return std::abs(c.origin.x) <= 10000 && std::abs(c.origin.y) <= 10000;
       }},
      {"city.json", R"({"grid": {"columns": 1e300, "spacing": [1e39, 100]}})", "grid.spacing",
       [](const fs::path& p) { return content::loadCityConfig(p).spacing == engine::Vec2(100, 100); }},
      // The largest grid the fields allow would need gigabytes: the town keeps its spacing and
      // loses blocks until its streets are no longer than five times the shipped town's.
      {"city.json", R"({"grid": {"columns": 40, "rows": 40, "spacing": [400, 400]}})", "grid.columns",
       [](const fs::path& p) {
         // Columns times rows times 800 has to stay within 100000, and 40 by 40 would give
         // 1280000. 11 by 11 gives 96800 and 12 by 12 gives 115200, so a square town passes with
         // 10 or 11 columns.
         const auto c = content::loadCityConfig(p);
         return c.spacing == engine::Vec2(400, 400) && c.columns == c.rows &&
                float(c.columns * c.rows) * (c.spacing.x + c.spacing.y) <= 100000.0f && c.columns >= 10;
       }},
      {"cars.json", R"({"cars": [{"tuning": {"shiftCentre": [0, 1e30, 0]}}]})", "cars[0].tuning.shiftCentre",
       [](const fs::path& p) { return std::abs(content::CarCatalogue::load(p).car(0)->tuning.shiftCentre.y) <= 3; }},
      {"cars.json", R"({"cars": [{"tuning": {"gears": [-10, 1e30]}}]})", "cars[0].tuning.gears",
       [](const fs::path& p) { return content::CarCatalogue::load(p).car(0)->tuning.gears == content::CatalogueTuning{}.gears; }},
      {"cars.json", R"({"cars": [{"tuning": {"carPower": 1e12}}]})", "cars[0].tuning.carPower",
       [](const fs::path& p) { return content::CarCatalogue::load(p).car(0)->tuning.carPower <= 10000; }},
  };
  for (const Case& k : cases) {
    // Emptied for each case, so that a line from an earlier file cannot satisfy this one.
    warnings.clear();
    TempFile file(k.json);
    EXPECT_TRUE(k.holds(file.path)) << k.json;
    EXPECT_TRUE(warned(k.field)) << k.json;
  }
}

TEST_F(DataFaultTest, ShippedFilesLoadWithoutAWarning) {
  // The loaded values are dropped, as just the log matters here. If no earlier test has asked for
  // the town, it is generated in this call, and what that logs counts too.
  content::loadLevels(content::shippedDataFile("levels.json"), shippedCity().graph);
  content::CarCatalogue::load(content::shippedDataFile("cars.json"));
  content::loadCityConfig(content::shippedDataFile("city.json"));
  content::menu::loadStoreLinks(content::shippedDataFile("build-settings.json"));
  // The message is built when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
