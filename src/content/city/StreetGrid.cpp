#include <algorithm>
#include <string>

#include "content/city/CityLayout.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"

namespace content::layout {

using engine::Vec2;
using engine::Vec3;

namespace {

// Curves are sampled finely enough that lanes and kerbs look round from the car.
constexpr float kCurveStep = 6.0f;
// The airfield road's dead end is a square turning area this many lanes wide.
constexpr float kTurningAreaLanes = 2.5f;
// The old town's lanes: narrower, and driven slower.
constexpr float kNarrowLaneWidth = 3.0f;
constexpr float kNarrowSpeedShare = 0.8f;

bool contains(const std::vector<int>& values, int v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// A count of 3 gives four lines. Only the inner ones are jittered, so the town's outer edges stay
// exactly where the origin and spacing put them.
std::vector<float> lines(float origin, float spacing, int count, float jitter, CityRandom& random) {
  std::vector<float> out;
  for (int i = 0; i <= count; ++i) {
    const bool inner = i > 0 && i < count;
    out.push_back(origin + spacing * i + (inner ? random.range(-jitter, jitter) : 0.0f));
  }
  return out;
}

// Relies on facing sides being two apart in the numbering of Side.
Side opposite(Side s) { return static_cast<Side>((s + 2) % 4); }

// Returns an index because the vector may move its elements as it grows.
int addJunction(City& city, Vec3 position, Vec2 halfSize) {
  Junction j;
  j.position = position;
  j.halfSize = halfSize;
  city.junctions.push_back(j);
  return static_cast<int>(city.junctions.size() - 1);
}

void addRoad(City& city, int from, Side fromSide, int to, Side toSide, RoadKind kind,
             std::vector<Vec3> centre, bool narrow = false) {
  const CityConfig& c = city.config;
  Road road;
  road.from = from;
  road.to = to;
  road.kind = kind;
  road.centre = std::move(centre);
  road.laneWidth = narrow ? std::min(c.laneWidth, kNarrowLaneWidth) : c.laneWidth;
  road.lanesPerDirection = kind == RoadKind::Avenue ? 2 : 1;
  road.speedLimit = kind == RoadKind::Avenue    ? c.avenueSpeedLimit
                    : kind == RoadKind::Country ? c.countrySpeedLimit
                                                : c.streetSpeedLimit * (narrow ? kNarrowSpeedShare : 1.0f);
  road.pavement = kind != RoadKind::Country;
  city.junctions[from].roadSides[fromSide] = true;
  city.junctions[to].roadSides[toSide] = true;
  city.roads.push_back(std::move(road));
}

void addStraightRoad(City& city, int from, Side fromSide, int to, RoadKind kind, bool narrow) {
  const Side toSide = opposite(fromSide);
  addRoad(city, from, fromSide, to, toSide, kind,
          {junctionEdge(city.junctions[from], fromSide), junctionEdge(city.junctions[to], toSide)}, narrow);
}

// A street is one of the old town's lanes when every cell beside it is in the old town.
bool narrowBetween(const CityConfig& c, int i0, int j0, int i1, int j1, RoadKind kind) {
  if (kind != RoadKind::Street) return false;
  bool any = false;
  for (auto [i, j] : {std::pair{i0, j0}, std::pair{i1, j1}}) {
    if (i < 0 || j < 0 || i >= c.columns || j >= c.rows) continue;
    if (c.styleAt(i, j) != DistrictStyle::OldTown) return false;
    any = true;
  }
  return any;
}

// One lane each way, each of the narrow width.
float narrowHalf(const CityConfig& c) { return std::min(c.laneWidth, kNarrowLaneWidth); }

// Each carriageway's half width, from its line's kind and whether it runs through the old town.
void carriageways(const CityConfig& c, Grid& g) {
  g.columnHalf.assign((c.columns + 1) * c.rows, 0.0f);
  g.rowHalf.assign(c.columns * (c.rows + 1), 0.0f);
  for (int j = 0; j < c.rows; ++j)
    for (int i = 0; i <= c.columns; ++i)
      g.columnHalf[j * (c.columns + 1) + i] =
          narrowBetween(c, i - 1, j, i, j, g.xKind[i]) ? narrowHalf(c) : halfWidthOf(c, g.xKind[i]);
  for (int j = 0; j <= c.rows; ++j)
    for (int i = 0; i < c.columns; ++i)
      g.rowHalf[j * c.columns + i] =
          narrowBetween(c, i, j - 1, i, j, g.zKind[j]) ? narrowHalf(c) : halfWidthOf(c, g.zKind[j]);
}

// A crossing covers the widest carriageway meeting it from each axis.
Vec2 crossingHalfSize(const Grid& g, int i, int j) {
  float x = 0, z = 0;
  if (j > 0) x = std::max(x, g.columnRoadHalf(i, j - 1));
  if (j < g.rows) x = std::max(x, g.columnRoadHalf(i, j));
  if (i > 0) z = std::max(z, g.rowRoadHalf(i - 1, j));
  if (i < g.columns) z = std::max(z, g.rowRoadHalf(i, j));
  return {x, z};
}

// A quarter curve in place of a town corner: it leaves `a` toward the corner along x and
// arrives at `b` from the corner along z.
void addCornerCurve(City& city, int a, Side aSide, int b, Side bSide, Vec3 corner) {
  const Vec3 p0 = junctionEdge(city.junctions[a], aSide);
  const Vec3 p3 = junctionEdge(city.junctions[b], bSide);
  constexpr float kRound = 0.55f;  // a cubic's handle length that draws a near-circular arc
  // Each handle covers 55% of the way to the corner along one axis: with the corner 100 m away in
  // x, p1 lies 55 m toward it.
  const Vec3 p1 = p0 + Vec3(corner.x - p0.x, 0.0f, 0.0f) * kRound;
  const Vec3 p2 = p3 + Vec3(0.0f, 0.0f, corner.z - p3.z) * kRound;
  addRoad(city, a, aSide, b, bSide, RoadKind::Street, polyline::bezier(p0, p1, p2, p3, kCurveStep));
}

}  // namespace

// The factor is the number of lanes in each direction and must agree with lanesPerDirection in
// addRoad, or junctions and roads would differ in width.
float halfWidthOf(const CityConfig& config, RoadKind kind) {
  return (kind == RoadKind::Avenue ? 2 : 1) * config.laneWidth;
}

// halfSize.y is the extent along world Z, so it serves the north and south sides.
Vec3 junctionEdge(const Junction& junction, Side side) {
  const float reach = side == kEast || side == kWest ? junction.halfSize.x : junction.halfSize.y;
  return junction.position + sideDirection(side) * reach;
}

Rect Grid::plot(int i, int j, float pavement) const {
  return {{x[i] + columnRoadHalf(i, j) + pavement, z[j] + rowRoadHalf(i, j) + pavement},
          {x[i + 1] - columnRoadHalf(i + 1, j) - pavement, z[j + 1] - rowRoadHalf(i, j + 1) - pavement}};
}

// Matches a road laid in either direction; -1 means the two junctions have no direct road.
int roadBetween(const City& city, int a, int b) {
  for (std::size_t i = 0; i < city.roads.size(); ++i) {
    const Road& r = city.roads[i];
    if ((r.from == a && r.to == b) || (r.from == b && r.to == a)) return static_cast<int>(i);
  }
  return -1;
}

Grid layStreets(City& city, CityRandom& random) {
  const CityConfig& c = city.config;
  Grid g;
  g.columns = c.columns;
  g.rows = c.rows;
  g.x = lines(c.origin.x, c.spacing.x, c.columns, c.jitter, random);
  g.z = lines(c.origin.y, c.spacing.y, c.rows, c.jitter, random);
  for (int i = 0; i <= c.columns; ++i)
    g.xKind.push_back(contains(c.avenueColumns, i) ? RoadKind::Avenue : RoadKind::Street);
  for (int j = 0; j <= c.rows; ++j)
    g.zKind.push_back(contains(c.avenueRows, j) ? RoadKind::Avenue : RoadKind::Street);
  carriageways(c, g);

  // Corner crossings by corner number: south-west, south-east, north-east, north-west.
  const int cornerI[4] = {0, c.columns, c.columns, 0};
  const int cornerJ[4] = {0, 0, c.rows, c.rows};
  auto rounded = [&](int i, int j) {
    for (int corner : c.roundedCorners)
      if (cornerI[corner] == i && cornerJ[corner] == j) return true;
    return false;
  };

  g.nodes.assign((c.columns + 1) * (c.rows + 1), -1);
  for (int j = 0; j <= c.rows; ++j)
    for (int i = 0; i <= c.columns; ++i)
      if (!rounded(i, j)) {
        const Vec2 half = crossingHalfSize(g, i, j);
        g.nodes[j * (c.columns + 1) + i] = addJunction(city, {g.x[i], kRoadHeight, g.z[j]}, half);
        // Named by column and row, so level data can say where in the grid it means.
        city.graph.addPlace({"junction_" + std::to_string(i) + "_" + std::to_string(j), {g.x[i], kRoadHeight, g.z[j]},
                             0.0f, {half.x * 2, 0.0f, half.y * 2}});
      }

  for (int j = 0; j <= c.rows; ++j)
    for (int i = 0; i <= c.columns; ++i) {
      if (g.node(i, j) < 0) continue;
      if (i < c.columns && g.node(i + 1, j) >= 0)
        addStraightRoad(city, g.node(i, j), kEast, g.node(i + 1, j), g.zKind[j],
                        g.rowRoadHalf(i, j) < halfWidthOf(c, g.zKind[j]));
      if (j < c.rows && g.node(i, j + 1) >= 0)
        addStraightRoad(city, g.node(i, j), kNorth, g.node(i, j + 1), g.xKind[i],
                        g.columnRoadHalf(i, j) < halfWidthOf(c, g.xKind[i]));
    }

  for (int corner : c.roundedCorners) {
    const int i = cornerI[corner], j = cornerJ[corner];
    const int di = i == 0 ? 1 : -1, dj = j == 0 ? 1 : -1;
    addCornerCurve(city, g.node(i + di, j), di > 0 ? kWest : kEast, g.node(i, j + dj),
                   dj > 0 ? kSouth : kNorth, {g.x[i], kRoadHeight, g.z[j]});
  }

  // The country road to the airfield: an S-curve out of the east edge to a dead end.
  const int start = g.node(c.columns, c.airfieldRow);
  const Vec3 p0 = junctionEdge(city.junctions[start], kEast);
  const float turning = c.laneWidth * kTurningAreaLanes;
  g.airfieldEnd = addJunction(
      city, p0 + Vec3(c.airfieldRoadLength + turning, 0.0f, c.airfieldRoadJog), Vec2(turning));
  city.junctions[g.airfieldEnd].pavement = false;
  const Vec3 p3 = junctionEdge(city.junctions[g.airfieldEnd], kWest);
  const Vec3 handle(c.airfieldRoadLength * 0.5f, 0.0f, 0.0f);
  addRoad(city, start, kEast, g.airfieldEnd, kWest, RoadKind::Country,
          polyline::bezier(p0, p0 + handle, p3 - handle, p3, kCurveStep));
  curveKerbCorners(city);
  return g;
}

}  // namespace content::layout
