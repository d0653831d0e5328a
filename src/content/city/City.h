#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "content/city/CityConfig.h"
#include "content/city/Rect.h"
#include "content/city/RoadGraph.h"

namespace content {

// Layer of walls and buildings: the chase camera pulls in when it casts against it.
inline constexpr int kCityWallLayer = 14;

// Heights of the ground-level surfaces above the grass (y = 0): far enough apart that they
// do not flicker from the chase camera.
inline constexpr float kRoadHeight = 0.06f;
inline constexpr float kMarkingHeight = 0.08f;
inline constexpr float kPathHeight = 0.03f;
inline constexpr float kWaterHeight = 0.02f;

enum class RoadKind { Street, Avenue, Country };

// Junction sides, counter-clockwise seen from above.
enum Side { kEast = 0, kNorth = 1, kWest = 2, kSouth = 3 };

// Unit direction out through a side.
inline engine::Vec3 sideDirection(Side side) {
  constexpr engine::Vec3 directions[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
  return directions[side & 3];
}

// The kerb's curve at one corner of a junction (see KerbCorners.h): `corner` is where the two
// roads' kerb lines meet, `radius` 0 where the kerb turns square or there is no corner.
struct KerbCurve {
  engine::Vec2 corner{0.0f};
  float radius = 0;  // m
};

// A node of the road network: a rectangle of road where roads meet (or a turning area at a
// dead end).
struct Junction {
  engine::Vec3 position{0.0f};
  engine::Vec2 halfSize{4.0f};  // along x and z
  std::array<bool, 4> roadSides{};  // by Side
  bool pavement = true;
  std::array<KerbCurve, 4> kerbCurves{};  // corner k lies between side k and side k + 1
  Rect area() const { return Rect::around(flat(position), halfSize * 2.0f); }
};

// Where a lot's driveway crosses a road's pavement: `side` +1 right of the road's
// direction, -1 left; `from`..`to` in metres along its centre line.
struct KerbGap {
  int side = 1;
  float from = 0, to = 0;
};

struct Road {
  int from = -1, to = -1;  // junctions
  // Centre line from the edge of `from`'s junction to the edge of `to`'s; it leaves and
  // enters junctions square to their sides.
  std::vector<engine::Vec3> centre;
  RoadKind kind = RoadKind::Street;
  int lanesPerDirection = 1;
  float laneWidth = 4.0f;
  float speedLimit = 13.9f;
  bool pavement = true;
  std::vector<KerbGap> kerbGaps;
  float halfWidth() const { return lanesPerDirection * laneWidth; }
};

enum class BlockUse { Buildings, Park, PoliceStation, Market };

// The plot inside one grid cell, within its pavements.
struct Block {
  Rect plot;
  BlockUse use = BlockUse::Buildings;
};

// House and OldHouse carry a pitched roof; a Warehouse has a loading door on its front.
enum class BuildingStyle { Plain, PoliceStation, Hangar, Tower, House, OldHouse, Warehouse };

struct Building {
  Rect footprint;
  float height = 10.0f;
  engine::Color color;
  Side front = kSouth;  // the side facing its street
  int block = -1;       // -1: out of town (the airfield)
  BuildingStyle style = BuildingStyle::Plain;
};

struct Lamp {
  static constexpr float kHeight = 6.0f;
  engine::Vec3 position{0.0f};
  engine::Vec3 facing{0.0f, 0.0f, 1.0f};  // toward the road it lights
};

struct Tree {
  engine::Vec3 position{0.0f};
  float height = 7.0f;
  bool fir = false;
  int green = 0;  // which of the foliage shades
};

enum class SurfaceKind { Lot, Footpath, Dirt, Runway, Quay, Plaza, Water };

// A flat patch laid on the ground: parking lots and their driveways, park paths, dirt,
// the runway.
struct Surface {
  Rect area;
  SurfaceKind kind = SurfaceKind::Lot;
  // Lots, the runway, quays and the market square are flush with the road, so cars roll
  // straight on; the water lies a little below the grass's edge.
  float height() const {
    if (kind == SurfaceKind::Water) return kWaterHeight;
    const bool flush = kind == SurfaceKind::Lot || kind == SurfaceKind::Runway || kind == SurfaceKind::Quay ||
                       kind == SurfaceKind::Plaza;
    return flush ? kRoadHeight : kPathHeight;
  }
};

// A marked parking space; `yaw` is the heading of a car parked nose-in.
struct ParkingBay {
  engine::Vec3 position{0.0f};
  float yaw = 0;
  engine::Vec2 size{2.8f, 5.5f};
};

// The districts' street furniture: gantry cranes and bollards on the quays, container stacks
// in the docks' yards, stalls with striped awnings on the market square. Each stands on the
// ground at `position`, turned by `yaw` degrees; `variant` picks its colours (and a stack's
// height in containers).
enum class FixtureKind { Crane, Bollard, Containers, Stall };

struct Fixture {
  FixtureKind kind = FixtureKind::Bollard;
  engine::Vec3 position{0.0f};
  float yaw = 0;
  int variant = 0;
  // What it takes up on the ground, along its own x and z.
  engine::Vec2 footprint() const;
  float height() const;
};

struct TriangleSoup {
  std::vector<engine::Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

// The whole town as plain data, laid out from the plan and its seed. buildCity turns it into
// scene objects; missions, traffic and the autopilot use its road graph and places.
struct City {
  CityConfig config;
  std::vector<Junction> junctions;  // same indices as graph.nodes()
  std::vector<Road> roads;
  std::vector<Block> blocks;
  std::vector<Building> buildings;
  std::vector<Lamp> lamps;
  std::vector<Tree> trees;
  std::vector<Surface> surfaces;
  std::vector<ParkingBay> bays;
  std::vector<Fixture> fixtures;
  Rect water;  // the harbour basin off the quays (empty without docks)
  std::vector<Rect> seawalls;  // along the quays' edge: walls no car drives through
  Rect field;   // open grass beside the airstrip
  Rect runway;
  Rect bounds;  // everything built, with a margin
  // Grass reaches out to the far clip of a camera anywhere in town.
  Rect groundArea() const { return bounds.expanded(700.0f); }
  RoadGraph graph;

  // Roads and junctions at road height, as triangles facing up: what the navigation mesh is
  // built from.
  TriangleSoup driveableSurface() const;
};

// Lays out the town; the same plan and seed always give the same town.
City generateCity(const CityConfig& config);
City generateCity(const CityConfig& config, std::uint32_t seed);

}  // namespace content
