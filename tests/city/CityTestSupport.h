#pragma once
// The shipped town, built once per test run, and small geometry checks the tests share.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/city/City.h"
#include "content/city/DataFiles.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"

inline const content::City& shippedCity() {
  static const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
  return city;
}

// A file in the temp folder holding `text`, removed when the test's object goes.
struct TempFile {
  std::filesystem::path path;
  explicit TempFile(const std::string& text)
      : path(std::filesystem::temp_directory_path() /
             ("patrol-city-" + std::to_string(std::rand()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {
    std::ofstream(path) << text;
  }
  ~TempFile() { std::filesystem::remove(path); }
};

// The four ground corners of a place's rectangle.
inline std::array<engine::Vec3, 4> placeCorners(const content::Place& p) {
  const engine::Vec3 f = p.rotation() * engine::kForward * (p.size.z * 0.5f);
  const engine::Vec3 r = p.rotation() * engine::kRight * (p.size.x * 0.5f);
  return {p.position + f + r, p.position + f - r, p.position - f - r, p.position - f + r};
}

// Horizontal distance from p to the nearest carriageway edge (negative: on a carriageway).
inline float distanceOffCarriageway(const content::City& city, engine::Vec3 p) {
  for (const content::Junction& j : city.junctions)
    if (j.area().contains(content::flat(p))) return -1.0f;
  if (content::onKerbCornerRoadway(city, content::flat(p))) return -1.0f;
  float best = 1e30f;
  for (const content::Road& road : city.roads)
    best = std::min(best, content::polyline::project(road.centre, p).distance - road.halfWidth());
  return best;
}

inline float distanceToLanes(const content::RoadGraph& graph, engine::Vec3 p) {
  float best = 1e30f;
  for (const content::Lane& lane : graph.lanes()) best = std::min(best, content::polyline::project(lane.points, p).distance);
  return best;
}
