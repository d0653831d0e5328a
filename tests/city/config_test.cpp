/*
 * Feeds the config loader damaged and extreme JSON and checks that a usable plan always comes out
 * in these cases. The first two tests look only at the loaded values, while the last carries odd
 * plans on through town generation to lanes, places and routes. Every text goes through its own
 * temporary file, because the loader takes a path.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CityTestSupport.h"

using content::CityConfig;
using content::loadCityConfig;

TEST(CityConfig, MissingOrBrokenFilesGiveTheBuiltInPlan) {
  const CityConfig defaults;
  // The last two texts are valid JSON of the wrong shape, so parsing alone does not decide the
  // fallback.
  for (const char* text : {"", "not json {", "[1, 2, 3]", "{\"grid\": 5}"}) {
    TempFile file(text);
    const CityConfig c = loadCityConfig(file.path);
    EXPECT_EQ(c.columns, defaults.columns) << text;
    EXPECT_EQ(c.seed, defaults.seed) << text;
  }
  EXPECT_EQ(loadCityConfig("/nonexistent/city.json").rows, defaults.rows);
}

TEST(CityConfig, OutOfRangeValuesGetBuildableMeanings) {
  struct Case {
    const char* json;
    std::function<bool(const CityConfig&)> holds;
  };
  // Each case pairs a text with the rule its result must meet. Numbers are clamped (columns -4
  // becomes 2), list entries that cannot be used are dropped ([0, 3, 3, 99, 10] leaves one 3), and
  // a reversed range is put in order. A bad field does not spoil its neighbours: seed 99 survives
  // columns "many".
  const Case cases[] = {
      {R"({"grid": {"columns": -4, "rows": 1000}})", [](const CityConfig& c) { return c.columns == 2 && c.rows == 40; }},
      {R"({"grid": {"avenueColumns": [0, 3, 3, 99, 10]}})", [](const CityConfig& c) { return c.avenueColumns == std::vector<int>{3}; }},
      {R"({"grid": {"roundedCorners": ["north_east", "nowhere", 7]}})", [](const CityConfig& c) { return c.roundedCorners == std::vector<int>{2}; }},
      {R"({"grid": {"spacing": [5, 5000], "jitter": 500}})",
       [](const CityConfig& c) { return c.spacing == engine::Vec2(60, 400) && c.jitter <= 9.0f; }},
      {R"({"roads": {"laneWidth": 100, "kerbHeight": -1}})", [](const CityConfig& c) { return c.laneWidth == 6 && c.kerbHeight == 0; }},
      {R"({"buildings": {"width": [30, 10], "facadeColors": [[2, 0.5, -1], "red"]}})",
       [](const CityConfig& c) {
         // Of the two colours "red" is dropped, and [2, 0.5, -1] stays with red cut to 1 and blue
         // raised to 0.
         return c.buildingWidth == engine::Vec2(10, 30) && c.facadeColors.size() == 1 && c.facadeColors[0].r == 1.0f &&
                c.facadeColors[0].b == 0.0f;
       }},
      {R"({"places": {"policeStation": [50, -3], "baysPerLot": 0}})",
       [](const CityConfig& c) { return c.stationColumn == c.columns - 1 && c.stationRow == 0 && c.baysPerLot == 1; }},
      {R"({"airfield": {"row": 0, "crashSite": [-50, 9999]}})",
       [](const CityConfig& c) { return c.airfieldRow == 1 && c.crashSite.x >= 30 && c.crashSite.y <= c.fieldSize.y * 0.5f - 30; }},
      {R"({"seed": -5})", [](const CityConfig& c) { return c.seed == CityConfig{}.seed; }},
      {R"({"seed": 99, "grid": {"columns": "many"}})", [](const CityConfig& c) { return c.seed == 99 && c.columns == CityConfig{}.columns; }},
  };
  for (const Case& k : cases) {
    TempFile file(k.json);
    EXPECT_TRUE(k.holds(loadCityConfig(file.path))) << k.json;
  }
}

// Extreme plans still give a town whose lanes all connect and whose places exist.
TEST(CityConfig, ExtremePlansStillBuildAConnectedTown) {
  // The plans press on different limits: the smallest grid with all four corners rounded, more
  // lots and parks than a small grid has blocks, and a station asked for at column 9, row 9.
  for (const char* plan : {R"({"grid": {"columns": 2, "rows": 2, "roundedCorners": ["south_west", "south_east", "north_east", "north_west"]}})",
                           R"({"grid": {"columns": 3, "rows": 2, "avenueColumns": [1, 2], "avenueRows": [1]}, "places": {"parkingLots": 20, "parks": 20}})",
                           R"({"places": {"policeStation": [9, 9]}, "grid": {"roundedCorners": ["north_east"]}})"}) {
    TempFile file(plan);
    const content::City city = content::generateCity(loadCityConfig(file.path));
    ASSERT_FALSE(city.graph.lanes().empty()) << plan;
    for (const content::Lane& lane : city.graph.lanes()) EXPECT_FALSE(lane.next.empty()) << plan;
    for (const char* name : {"police_station", "spawn_player", "crash_field", "airstrip"})
      EXPECT_NE(city.graph.place(name), nullptr) << name << " in " << plan;
    // The fixed seed repeats the same points on each run. The two draws in the call may be
    // evaluated in either order, which only swaps start and end.
    std::mt19937 rng(3);
    for (int i = 0; i < 5; ++i)
      EXPECT_FALSE(city.graph.route(city.graph.randomDestination(rng)->position, city.graph.randomDestination(rng)->position).empty());
  }
}
