#include <algorithm>
#include <cmath>
#include <string>

#include "content/city/CityLayout.h"
#include "content/city/DistrictLooks.h"
#include "content/city/Polyline.h"

namespace content::layout {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Side kSides[4] = {kSouth, kNorth, kWest, kEast};

// Blocks measure along a side with u (from its west or south end) and into the block
// with v (from the pavement's edge); negative v reaches into the pavement.
Rect sideRect(const Rect& plot, Side side, float u0, float u1, float v0, float v1) {
  // Needs u0 <= u1 and v0 <= v1. North and east count v back from the far edge, so v1 yields the
  // minimum there: with max.y = 100, v from 1 to 11 becomes y from 89 to 99.
  switch (side) {
    case kSouth: return {{plot.min.x + u0, plot.min.y + v0}, {plot.min.x + u1, plot.min.y + v1}};
    case kNorth: return {{plot.min.x + u0, plot.max.y - v1}, {plot.min.x + u1, plot.max.y - v0}};
    case kWest: return {{plot.min.x + v0, plot.min.y + u0}, {plot.min.x + v1, plot.min.y + u1}};
    case kEast: return {{plot.max.x - v1, plot.min.y + u0}, {plot.max.x - v0, plot.min.y + u1}};
  }
  return plot;
}

float sideLength(const Rect& plot, Side side) {
  return side == kSouth || side == kNorth ? plot.size().x : plot.size().y;
}

float plotDepth(const Rect& plot, Side side) {
  return side == kSouth || side == kNorth ? plot.size().y : plot.size().x;
}

Vec3 inward(Side side) { return -sideDirection(side); }

// A place's size is measured across and along its heading, which faces away from `side`'s
// street or toward it.
Vec3 placeSize(const Rect& r, Side side) {
  // For west and east the heading runs along x, so the axes swap: an area of 30 by 12 gives {12,
  // 0, 30}.
  const Vec2 s = r.size();
  return side == kSouth || side == kNorth ? Vec3(s.x, 0.0f, s.y) : Vec3(s.y, 0.0f, s.x);
}

// The junctions at the two ends of a cell's side.
std::pair<int, int> sideNodes(const Grid& g, int i, int j, Side side) {
  // The end with the lower coordinate comes first. A node can be negative beside a rounded corner.
  switch (side) {
    case kSouth: return {g.node(i, j), g.node(i + 1, j)};
    case kNorth: return {g.node(i, j + 1), g.node(i + 1, j + 1)};
    case kWest: return {g.node(i, j), g.node(i, j + 1)};
    case kEast: return {g.node(i + 1, j), g.node(i + 1, j + 1)};
  }
  return {-1, -1};
}

// Drops the kerb where a driveway crosses the road's pavement.
void addKerbGap(Road& road, const Rect& driveway) {
  // The range starts inside out so that the first corner sets both ends. All four corners are
  // projected because which of them lies furthest along depends on the direction of the road.
  float from = 1e30f, to = -1e30f;
  for (Vec2 corner : {driveway.min, driveway.max, Vec2(driveway.min.x, driveway.max.y),
                      Vec2(driveway.max.x, driveway.min.y)}) {
    const float along = polyline::project(road.centre, lift(corner)).along;
    from = std::min(from, along);
    to = std::max(to, along);
  }
  // The sign tells which side of the centre line the driveway is on, and so which kerb is dropped.
  const float lateral = polyline::project(road.centre, lift(driveway.centre())).lateral;
  road.kerbGaps.push_back({lateral >= 0 ? 1 : -1, from, to});
}

struct Lot {
  Rect area;
  // Index in City::bays of the lot's first bay, with the rest directly after it. Unlike a pointer,
  // it stays valid when the vector grows.
  int firstBay = 0;
};

// A car park's driveway drops the kerb along its whole front and this far either side, so that
// a car turning in toward a bay rolls over level ground wherever it crosses the pavement.
constexpr float kDrivewayFlare = 3.0f;  // m

// A car park along one side of a plot: an aisle by the street, bays nose-in at the back,
// and a driveway across the pavement, clear of the corners' kerb curves.
Lot layLot(City& city, Road& road, const Rect& plot, Side side, float uCentre, int bays) {
  const CityConfig& c = city.config;
  const float width = bays * c.baySize.x + 2.0f;
  const float depth = c.lotAisle + c.baySize.y;
  Lot lot{sideRect(plot, side, uCentre - width * 0.5f, uCentre + width * 0.5f, 0.0f, depth),
          static_cast<int>(city.bays.size())};
  // The plot's corner lies a pavement's width along from the kerb curve's start.
  const float curve = std::max(0.0f, c.kerbRadius - c.pavementWidth);
  const Rect driveway = sideRect(plot, side, std::max(curve, uCentre - width * 0.5f - kDrivewayFlare),
                                 std::min(sideLength(plot, side) - curve, uCentre + width * 0.5f + kDrivewayFlare),
                                 -c.pavementWidth, 0.0f);
  city.surfaces.push_back({lot.area, SurfaceKind::Lot});
  city.surfaces.push_back({driveway, SurfaceKind::Lot});
  addKerbGap(road, driveway);
  const float yaw = polyline::yawOf(inward(side));
  for (int k = 0; k < bays; ++k) {
    const float u = uCentre - width * 0.5f + 1.0f + c.baySize.x * (k + 0.5f);
    const Rect spot = sideRect(plot, side, u, u, c.lotAisle + c.baySize.y * 0.5f, c.lotAisle + c.baySize.y * 0.5f);
    city.bays.push_back({lift(spot.centre(), kRoadHeight), yaw, c.baySize});
  }
  return lot;
}

// Fills one block: buildings along its four sides facing the streets, clear of what is
// reserved (lots, the station) and of every road; trees in the courtyard left behind.
class BlockFiller {
 public:
  BlockFiller(City& city, CityRandom& random, int block, std::vector<Rect> reserved, BuildingLook look)
      : city_(city), random_(random), block_(block), plot_(city.blocks[block].plot),
        reserved_(std::move(reserved)), look_(std::move(look)) {
    const CityConfig& c = city.config;
    townCentre_ = c.origin + Vec2(c.columns * c.spacing.x, c.rows * c.spacing.y) * 0.5f;
    townRadius_ = 0.5f * std::max(c.columns * c.spacing.x, c.rows * c.spacing.y);
  }

  void addBuilding(const Rect& footprint, float height, engine::Color color, Side front, BuildingStyle style) {
    // The footprint is also recorded in taken_, so that later buildings and trees keep off it.
    city_.buildings.push_back({footprint, height, color, front, block_, style});
    taken_.push_back(footprint);
  }

  void lineSides() {
    const BuildingLook& k = look_;
    for (Side side : kSides) {
      const float length = sideLength(plot_, side);
      const float maxDepth = std::min(k.depth.y, plotDepth(plot_, side) * 0.5f - 1.0f - k.setback);
      float u = 0;
      while (u < length - k.width.x * 0.5f) {
        float w = std::min(random_.range(k.width.x, k.width.y), length - u);
        const float d = std::max(random_.range(k.depth.x, k.depth.y), 4.0f);
        const Rect footprint =
            sideRect(plot_, side, u, u + w, k.setback, k.setback + std::min(d, std::max(maxDepth, 4.0f)));
        if (!fits(footprint)) {
          u += 3.0f;
          continue;
        }
        addBuilding(footprint, heightAt(footprint.centre()), facade(), side, k.style);
        u += w + (random_.chance(k.terraceChance) ? 0.0f : random_.range(k.gap.x, k.gap.y));
      }
    }
  }

  // Trees on open ground: at most `count` tries, each kept only where it stands clear.
  void plantTrees(int count, float spacing, const std::vector<Rect>& avoid) {
    for (int k = 0; k < count; ++k) {
      const Vec2 p{random_.range(plot_.min.x + 2, plot_.max.x - 2), random_.range(plot_.min.y + 2, plot_.max.y - 2)};
      const Rect trunk = Rect::around(p, Vec2(3.0f));
      bool clear = roadClearance(city_, trunk) > 0.5f;
      const std::vector<Rect>* lists[] = {&taken_, &reserved_, &avoid};
      for (const std::vector<Rect>* list : lists)
        for (const Rect& r : *list) clear = clear && !r.expanded(1.0f).overlaps(trunk);
      // Spacing counts only trees this filler has planted, not those of neighbouring blocks.
      for (const Vec2& t : planted_) clear = clear && glm::length(t - p) >= spacing;
      if (!clear) continue;
      planted_.push_back(p);
      city_.trees.push_back({lift(p), random_.range(5.5f, 9.0f), random_.chance(0.25f), random_.below(3)});
    }
  }

 private:
  bool fits(const Rect& footprint) const {
    // Reserved areas keep 2 m of space around them, while buildings are tested without a margin so
    // that they can stand wall to wall. The road test is needed as well because the plot comes
    // from straight grid lines and knows nothing of curved roads.
    for (const Rect& r : reserved_)
      if (r.expanded(2.0f).overlaps(footprint)) return false;
    for (const Rect& r : taken_)
      if (r.overlaps(footprint)) return false;
    return roadClearance(city_, footprint) >= 0.5f;
  }

  // Whole floors; downtown taller toward the middle of town.
  float heightAt(Vec2 p) {
    const CityConfig& c = city_.config;
    const Vec2 range = look_.height;
    float h = random_.range(range.x, range.y);
    if (look_.tallerInTheMiddle) {
      const float t = std::clamp(glm::length(p - townCentre_) / townRadius_, 0.0f, 1.0f);
      const float base = glm::mix(range.y, range.x, std::sqrt(t));
      h = std::clamp(base * random_.range(0.45f, 1.1f), range.x, range.y);
    }
    return std::max(float(look_.minFloors), std::round(h / c.floorHeight)) * c.floorHeight + 0.8f;
  }

  engine::Color facade() {
    const auto& palette = look_.palette.empty() ? city_.config.facadeColors : look_.palette;
    engine::Color col = palette[random_.below(static_cast<int>(palette.size()))];
    const float shade = random_.range(0.9f, 1.06f);
    return {std::min(col.r * shade, 1.0f), std::min(col.g * shade, 1.0f), std::min(col.b * shade, 1.0f)};
  }

  City& city_;
  CityRandom& random_;
  int block_;
  Rect plot_;
  std::vector<Rect> reserved_;
  std::vector<Rect> taken_;
  std::vector<Vec2> planted_;
  BuildingLook look_;
  Vec2 townCentre_{0.0f};
  float townRadius_ = 1;
};

// The police station: its car park on a street, the station behind it.
std::vector<Rect> layStation(City& city, const Grid& g, int i, int j, int block) {
  const CityConfig& c = city.config;
  const Rect plot = city.blocks[block].plot;
  constexpr int kStationBays = 8;
  constexpr float kStationWidth = 34.0f, kStationDepth = 18.0f, kStationHeight = 11.0f;
  // The south street unless a rounded corner took it; every cell keeps two straight sides.
  Side side = kSouth;
  int road = -1;
  for (Side s : kSides) {
    const auto [a, b] = sideNodes(g, i, j, s);
    // A centre line of just two points is a straight road, which the rectangular lot and its
    // driveway need.
    if ((road = roadBetween(city, a, b)) >= 0 && city.roads[road].centre.size() == 2) {
      side = s;
      break;
    }
  }
  // Without a road there is no station, and its places, "spawn_player" among them, are not added
  // to the graph.
  if (road < 0) return {};
  const float centre = sideLength(plot, side) * 0.5f;
  const Lot lot = layLot(city, city.roads[road], plot, side, centre, kStationBays);
  // Leaves 4 m between the ends of the bays and the station's front; the door's place lies in that
  // strip.
  const float back = c.lotAisle + c.baySize.y + 4.0f;
  const Rect station =
      sideRect(plot, side, centre - kStationWidth * 0.5f, centre + kStationWidth * 0.5f, back, back + kStationDepth);
  city.buildings.push_back({station, kStationHeight, {0.9f, 0.9f, 0.88f}, side, block, BuildingStyle::PoliceStation});

  const Vec3 out = sideDirection(side);
  // Toward the street, the reverse of the bays' own yaw, so a car placed in a bay with it can
  // drive straight out.
  const float yaw = polyline::yawOf(out);
  const ParkingBay& first = city.bays[lot.firstBay];
  const Rect door = sideRect(plot, side, centre, centre, back - 1.0f, back - 1.0f);
  city.graph.addPlace({"police_station", lift(lot.area.centre(), kRoadHeight), yaw, placeSize(lot.area, side)});
  city.graph.addPlace({"police_station_door", lift(door.centre(), kRoadHeight), yaw, {4.0f, 0.0f, 2.0f}});
  // The player's car stands reversed into the first bay, ready to drive out.
  city.graph.addPlace({"spawn_player", first.position, yaw, {first.size.x, 0.0f, first.size.y}});
  return {lot.area, station};
}

void layPark(City& city, CityRandom& random, int block) {
  const Rect plot = city.blocks[block].plot;
  const Vec2 mid = plot.centre();
  constexpr float kPathWidth = 3.0f;
  const std::vector<Rect> paths{Rect::around(mid, {plot.size().x, kPathWidth}),
                                Rect::around(mid, {kPathWidth, plot.size().y})};
  for (const Rect& p : paths) city.surfaces.push_back({p, SurfaceKind::Footpath});
  BlockFiller filler(city, random, block, {}, lookOf(DistrictStyle::Downtown, city.config));
  filler.plantTrees(static_cast<int>(plot.size().x * plot.size().y / 150.0f), 7.0f, paths);
}

}  // namespace

void layBlocks(City& city, const Grid& g, CityRandom& random) {
  const CityConfig& c = city.config;
  auto cell = [&](int i, int j) { return j * c.columns + i; };
  for (int j = 0; j < c.rows; ++j)
    for (int i = 0; i < c.columns; ++i)
      city.blocks.push_back({g.plot(i, j, c.pavementWidth),
                             c.styleAt(i, j) == DistrictStyle::Market ? BlockUse::Market : BlockUse::Buildings});
  // Lots and parks go where there is room for them: not in the old town's lanes, the docks'
  // yards or on the market square.
  auto openPlan = [&](int i, int j) {
    const DistrictStyle s = c.styleAt(i, j);
    return s == DistrictStyle::Downtown || s == DistrictStyle::Civic || s == DistrictStyle::Suburb;
  };

  // Cells beside a rounded corner have a curved side: no lots there.
  auto besideRoundedCorner = [&](int i, int j) {
    for (int k = 0; k < 2; ++k)
      for (int l = 0; l < 2; ++l)
        if (g.node(i + k, j + l) < 0) return true;
    return false;
  };

  std::vector<std::vector<Rect>> reserved(city.blocks.size());
  const int station = cell(c.stationColumn, c.stationRow);
  city.blocks[station].use = BlockUse::PoliceStation;
  reserved[station] = layStation(city, g, c.stationColumn, c.stationRow, station);

  std::vector<int> lotBlocks;
  int publicBays = 0;
  const int cells = c.columns * c.rows;
  for (int tries = 0; static_cast<int>(lotBlocks.size()) < c.parkingLots && tries < cells * 4; ++tries) {
    const int i = random.below(c.columns), j = random.below(c.rows);
    const int b = cell(i, j);
    if (b == station || besideRoundedCorner(i, j) || !reserved[b].empty() || !openPlan(i, j)) continue;
    const Side side = kSides[random.below(4)];
    const auto [na, nb] = sideNodes(g, i, j, side);
    const int road = roadBetween(city, na, nb);
    const Rect plot = city.blocks[b].plot;
    const float width = c.baysPerLot * c.baySize.x + 2.0f;
    if (road < 0 || sideLength(plot, side) < width + 8.0f) continue;
    const float u = random.range(width * 0.5f + 4.0f, sideLength(plot, side) - width * 0.5f - 4.0f);
    const Lot lot = layLot(city, city.roads[road], plot, side, u, c.baysPerLot);
    for (int k = lot.firstBay; k < static_cast<int>(city.bays.size()); ++k) {
      const ParkingBay& bay = city.bays[k];
      city.graph.addPlace({"parking_bay_" + std::to_string(publicBays++), bay.position, bay.yaw,
                           {bay.size.x, 0.0f, bay.size.y}});
    }
    reserved[b].push_back(lot.area);
    lotBlocks.push_back(b);
  }

  for (int parks = 0, tries = 0; parks < c.parks && tries < cells * 4; ++tries) {
    const int b = random.below(cells);
    if (city.blocks[b].use != BlockUse::Buildings || !reserved[b].empty() || !openPlan(b % c.columns, b / c.columns))
      continue;
    city.blocks[b].use = BlockUse::Park;
    ++parks;
  }

  for (int b = 0; b < static_cast<int>(city.blocks.size()); ++b) {
    if (city.blocks[b].use == BlockUse::Park) {
      layPark(city, random, b);
      continue;
    }
    if (city.blocks[b].use == BlockUse::Market) continue;  // the square is laid with the districts
    const BuildingLook look = lookOf(c.styleAt(b % c.columns, b / c.columns), c);
    BlockFiller filler(city, random, b, reserved[b], look);
    filler.lineSides();
    filler.plantTrees(look.courtyardTrees, 6.0f, {});
  }
}

}  // namespace content::layout
