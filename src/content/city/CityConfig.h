#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// How a district's blocks and streets look: downtown towers, the station's civic quarter, an
// old town of narrow lanes and small terraced houses, a suburb of houses in gardens, the docks'
// warehouses and container stacks by the quays, and the market square's stalls.
enum class DistrictStyle { Downtown, Civic, OldTown, Suburb, Docks, Market };

// A rectangle of grid cells, [column0, column1) x [row0, row1), laid out in one style. Its name
// names its places for the level file.
struct District {
  std::string name;
  DistrictStyle style = DistrictStyle::Downtown;
  int column0 = 0, row0 = 0, column1 = 0, row1 = 0;
  bool contains(int column, int row) const {
    return column >= column0 && column < column1 && row >= row0 && row < row1;
  }
};

// The town's plan as data/city.json gives it. The seed decides everything the plan leaves
// open (line spacing, buildings, where lots and parks go, trees).
struct CityConfig {
  std::uint32_t seed = 7031;

  // Street grid: columns x rows blocks; line i of each axis sits near origin + i * spacing.
  engine::Vec2 origin{-800.0f, -500.0f};
  int columns = 10;
  int rows = 10;
  engine::Vec2 spacing{100.0f, 100.0f};
  float jitter = 10.0f;
  std::vector<int> avenueColumns{5};  // vertical lines (constant x) that are avenues
  std::vector<int> avenueRows{3, 7};  // horizontal lines (constant z)
  // Town corners replaced by a curved road: 0 south-west, 1 south-east, 2 north-east,
  // 3 north-west.
  std::vector<int> roundedCorners{1, 3};

  float laneWidth = 4.0f;
  float pavementWidth = 3.5f;
  float kerbHeight = 0.15f;
  float kerbRadius = 10.0f;  // m: the kerb's curve round a crossing's corners
  float streetSpeedLimit = 13.9f;  // metres per second
  float avenueSpeedLimit = 19.4f;
  float countrySpeedLimit = 22.2f;

  engine::Vec2 buildingWidth{10.0f, 30.0f};
  engine::Vec2 buildingDepth{14.0f, 30.0f};
  engine::Vec2 buildingHeight{7.0f, 52.0f};
  float floorHeight = 3.3f;
  float maxBuildingGap = 4.0f;
  std::vector<engine::Color> facadeColors{{0.80f, 0.74f, 0.64f}, {0.62f, 0.33f, 0.27f}};
  engine::Color windowColor{0.20f, 0.25f, 0.32f};

  float lampSpacing = 30.0f;
  float streetTreeSpacing = 30.0f;
  int outskirtsTrees = 260;

  int stationColumn = 4, stationRow = 4;  // the block of the police station
  int parkingLots = 3;
  int baysPerLot = 5;
  engine::Vec2 baySize{2.8f, 5.5f};  // across, along
  float lotAisle = 7.0f;
  int parks = 2;
  int spawnPoints = 8;

  // Airfield beyond the east edge, reached by a country road leaving from grid row
  // `airfieldRow`.
  int airfieldRow = 5;
  float airfieldRoadLength = 110.0f;
  float airfieldRoadJog = 30.0f;
  engine::Vec2 fieldSize{240.0f, 380.0f};
  engine::Vec2 runwaySize{30.0f, 720.0f};
  engine::Vec2 crashSite{110.0f, 40.0f};  // from the field's west edge, and across from the road

  // Later districts take the cells they share with earlier ones; cells in none are downtown.
  std::vector<District> districts;
  // The style of a cell (downtown outside every district), and the district holding it, or null.
  const District* districtAt(int column, int row) const;
  DistrictStyle styleAt(int column, int row) const;
};

// Reads the plan; a missing or unreadable file gives the defaults above, and every value
// is brought into a range the layout can build.
CityConfig loadCityConfig(const std::filesystem::path& path);

}  // namespace content
