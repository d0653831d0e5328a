/*
 * Turns the finished city layout into coloured geometry, with separate buffers for roads,
 * pavements, one kind of surface at a time, and the ground. The city is only read, so its roads,
 * kerb gaps and junctions must be complete first. Work along a road starts from its centre line: a
 * stretch is sliced out, shifted sideways and filled as a ribbon. Paint is laid at the marking
 * height above what it covers, and pavements are raised by the kerb height, with square or curved
 * pieces closing the junction corners.
 */
#include <algorithm>

#include "content/city/CityMeshes.h"
#include "content/city/DriveableQuads.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"

namespace content::citymesh {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color kAsphalt{0.2f, 0.2f, 0.22f};
constexpr Color kLotAsphalt{0.27f, 0.27f, 0.29f};
constexpr Color kRunwayAsphalt{0.24f, 0.24f, 0.26f};
constexpr Color kWhitePaint{0.9f, 0.9f, 0.88f};
constexpr Color kYellowPaint{0.93f, 0.76f, 0.2f};
constexpr Color kPaving{0.64f, 0.63f, 0.6f};
constexpr Color kDirt{0.47f, 0.37f, 0.24f};
constexpr Color kGravel{0.72f, 0.67f, 0.56f};
constexpr Color kGrass{0.33f, 0.5f, 0.23f};
constexpr Color kMeadow{0.45f, 0.56f, 0.29f};
constexpr Color kConcrete{0.58f, 0.58f, 0.56f};
constexpr Color kCobbles{0.62f, 0.55f, 0.47f};
constexpr Color kHarbourWater{0.16f, 0.33f, 0.45f};
constexpr float kPlazaTile = 4.0f;

constexpr float kLineWidth = 0.15f;
constexpr float kMouth = 5.5f;  // from a road's end: zebra, then the stop line

polyline::Points atHeight(polyline::Points points, float y) {
  for (Vec3& p : points) p.y = y;
  return points;
}

// A painted bar from a to b.
void stripe(GeometryBuffer& g, Vec3 a, Vec3 b, float width, Color color) {
  // The ends must differ horizontally, since the bar's sideways direction comes from b - a. Both
  // heights are replaced below, so callers may pass points at any height.
  const Vec3 side = polyline::rightOf(b - a) * (width * 0.5f);
  a.y = b.y = kMarkingHeight;
  g.quad(a - side, a + side, b + side, b - side, engine::kUp, color);
}

// Unlike a stripe, which is one straight quad, this follows the bends of the line.
void solidLine(GeometryBuffer& g, const polyline::Points& line, float width, Color color) {
  const polyline::Points at = atHeight(line, kMarkingHeight);
  g.ribbon(polyline::offset(at, -width * 0.5f), polyline::offset(at, width * 0.5f), color);
}

// Starts half a gap in and cuts the last dash at the line's end. With dash 3, gap 5 and a 20 m
// line, dashes start at 2.5, 10.5 and 18.5, the last only 1.5 m long.
void dashedLine(GeometryBuffer& g, const polyline::Points& line, float dash, float gap, float width, Color color) {
  const float length = polyline::length(line);
  for (float s = gap * 0.5f; s < length; s += dash + gap)
    stripe(g, polyline::pointAt(line, s), polyline::pointAt(line, std::min(s + dash, length)), width, color);
}

// A positive `lateral` is to the right when travelling from the road's first point to its last, a
// negative one to the left.
Vec3 roadPoint(const Road& road, float along, float lateral) {
  return polyline::pointAt(road.centre, along) +
         polyline::rightOf(polyline::directionAt(road.centre, along)) * lateral;
}

// Zebra crossing and stop line where a road meets a junction: `sign` +1 at its end, where
// the lanes on its right arrive, -1 at its start, where those on its left do.
void junctionMouth(GeometryBuffer& g, const Road& road, int sign) {
  const float length = polyline::length(road.centre);
  // Turns a distance from the junction into one from the road's start, so both ends share the code
  // below.
  auto at = [&](float fromEnd) { return sign > 0 ? length - fromEnd : fromEnd; };
  const float hw = road.halfWidth();
  // `x` is a bar's middle and bars are 0.6 m wide, so the limit keeps the last one at least 0.1 m
  // inside the kerb. A half width of 3 gives bars at -2.3, -1.0, 0.3 and 1.6.
  for (float x = -hw + 0.7f; x < hw - 0.4f; x += 1.3f)
    stripe(g, roadPoint(road, at(1.0f), x), roadPoint(road, at(4.0f), x), 0.6f, kWhitePaint);
  // The line is 0.45 m wide round 5.2 m, so it lies between the zebra's end at 4 m and the lane
  // lines' start at kMouth.
  const float stop = kMouth - 0.3f;
  stripe(g, roadPoint(road, at(stop), sign * 0.3f), roadPoint(road, at(stop), sign * (hw - 0.2f)), 0.45f, kWhitePaint);
}

void markRoad(GeometryBuffer& g, const Road& road, const City& city) {
  const float hw = road.halfWidth();
  // Lane lines stop at the stop lines.
  const float length = polyline::length(road.centre);
  // The half length keeps the two limits from crossing on a road shorter than both mouths
  // together: at 8 m both become 4.
  const polyline::Points body = polyline::slice(road.centre, std::min(kMouth, length * 0.5f), std::max(length - kMouth, length * 0.5f));
  if (road.kind == RoadKind::Avenue) {
    solidLine(g, polyline::offset(body, -0.2f), kLineWidth, kYellowPaint);
    solidLine(g, polyline::offset(body, 0.2f), kLineWidth, kYellowPaint);
    // An avenue has two lanes each way, so one lane's width from the centre is the border between
    // them.
    for (float side : {-1.0f, 1.0f})
      dashedLine(g, polyline::offset(body, side * road.laneWidth), 3.0f, 6.0f, kLineWidth, kWhitePaint);
  } else {
    dashedLine(g, body, 3.0f, 5.0f, kLineWidth, kWhitePaint);
  }
  if (road.kind == RoadKind::Country)
    for (float side : {-1.0f, 1.0f}) solidLine(g, polyline::offset(body, side * (hw - 0.3f)), kLineWidth, kWhitePaint);
  // A junction without pavement, such as the airfield road's turning area, gets no zebra or stop
  // line.
  if (city.junctions[road.to].pavement) junctionMouth(g, road, 1);
  if (city.junctions[road.from].pavement) junctionMouth(g, road, -1);
}

// The stretches of one side of a road left between its ends and its kerb gaps.
std::vector<std::pair<float, float>> pavementStretches(const Road& road, int side, float start, float end) {
  std::vector<KerbGap> gaps;
  for (const KerbGap& gap : road.kerbGaps)
    if (gap.side == side) gaps.push_back(gap);
  // The sweep below needs the gaps in order of their start.
  std::sort(gaps.begin(), gaps.end(), [](const KerbGap& a, const KerbGap& b) { return a.from < b.from; });
  std::vector<std::pair<float, float>> out;
  float from = start;
  for (const KerbGap& gap : gaps) {
    if (gap.from > from) out.push_back({from, std::min(gap.from, end)});
    // Taking the larger value merges overlapping gaps. From 2 to 50 with gaps 10-14 and 12-20, the
    // stretches are 2-10 and 20-50.
    from = std::max(from, gap.to);
  }
  if (end > from) out.push_back({from, end});
  return out;
}

// Where a road's pavement on `side` begins at its junction `end` (its first point or its last):
// past the curve of a curved corner, or the pavement's width, where the square corner's block stands.
float pavementStart(const City& city, const Road& road, int side, bool atEnd) {
  const auto& c = road.centre;
  const Vec3 at = atEnd ? c.back() : c.front();
  // Both cases point from the road's start toward its end, so `side` means the same pavement at
  // either end. The centre line needs at least two points.
  const Vec3 direction = atEnd ? c[c.size() - 1] - c[c.size() - 2] : c[1] - c[0];
  const Vec3 kerb = at + polyline::rightOf(glm::normalize(direction)) * (side * road.halfWidth());
  const float reach = kerbCurveReach(city.junctions[atEnd ? road.to : road.from], flat(kerb));
  // With a 3 m pavement, a curve reaching 6 m starts the strip at 6; a reach of 0 starts it at 3,
  // leaving room for the corner block.
  return std::max(city.config.pavementWidth, reach);
}

// The pavement round a curved corner: from the kerb's curve out to the pavement's square
// outer corner, each point of the curve paired with where the line from it to the curve's
// centre leaves the pavement.
void cornerPavement(GeometryBuffer& g, const KerbCorner& corner, float width, float top) {
  std::vector<Vec3> inner, outer;
  const Vec2 centre = corner.centre();
  for (const Vec2 p : corner.curve()) {
    const Vec2 in = glm::normalize(centre - p);
    // `u` and `v` are the point's distances from the kerb corner along its two arms; `du` and `dv`
    // are how fast they grow toward the curve's centre.
    const float u = glm::dot(p - corner.point, corner.outA), v = glm::dot(p - corner.point, corner.outB);
    const float du = glm::dot(in, corner.outA), dv = glm::dot(in, corner.outB);
    // The line leaves the pavement only once both u and v have reached the width, hence the larger
    // distance. With width 3 and u = v = 1 on the diagonal, s is about 2.83 and ends at (3, 3),
    // the square outer corner. The tests against the width also avoid a division by zero where the
    // line runs parallel to an arm already past the width.
    const float s = std::max(u >= width ? 0.0f : (width - u) / du, v >= width ? 0.0f : (width - v) / dv);
    inner.push_back(lift(p, top));
    outer.push_back(lift(p + in * s, top));
  }
  g.ribbon(inner, outer, kPaving);
  g.bandSides(inner, outer, 0.0f, kPaving);
}

}  // namespace

// The asphalt uses the quads that forEachDriveableQuad hands out, so a change there changes the
// drawn road too.
GeometryBuffer roads(const City& city) {
  GeometryBuffer g;
  forEachDriveableQuad(city, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { g.quad(a, b, c, d, engine::kUp, kAsphalt); });
  for (const Road& road : city.roads) markRoad(g, road, city);
  return g;
}

GeometryBuffer pavements(const City& city) {
  GeometryBuffer g;
  const float pw = city.config.pavementWidth;
  const float top = kRoadHeight + city.config.kerbHeight;
  for (const Road& road : city.roads) {
    if (!road.pavement) continue;
    const float length = polyline::length(road.centre);
    // The end's allowance is taken off the length because stretches are measured from the road's
    // start.
    for (int side : {-1, 1})
      for (const auto& [from, to] : pavementStretches(road, side, pavementStart(city, road, side, false),
                                                      length - pavementStart(city, road, side, true))) {
        const polyline::Points piece = atHeight(polyline::slice(road.centre, from, to), top);
        const auto inner = polyline::offset(piece, side * road.halfWidth());
        const auto outer = polyline::offset(piece, side * (road.halfWidth() + pw));
        g.ribbon(inner, outer, kPaving);
        g.bandSides(inner, outer, 0.0f, kPaving);
      }
  }
  for (const Junction& j : city.junctions) {
    if (!j.pavement) continue;
    const Vec2 c = flat(j.position), h = j.halfSize;
    for (float sx : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec2 a = c + Vec2(sx * h.x, sz * h.y), b = c + Vec2(sx * (h.x + pw), sz * (h.y + pw));
        // A curved corner is filled by cornerPavement below; a square block here would cover the
        // curve.
        if (kerbCurveReach(j, a) > 0) continue;
        // For negative signs `b` is the smaller corner, so the block's limits are sorted by axis.
        g.block(lift(glm::min(a, b), 0.0f), lift(glm::max(a, b), top), kPaving);
      }
    for (const KerbCorner& corner : kerbCorners(j)) cornerPavement(g, corner, pw, top);
    // Strips that close the sides without a road, in the order +X, +Z, -X, -Z. They are picked by
    // the same index as roadSides, so the order must match the values of Side.
    const Rect closed[4] = {{{c.x + h.x, c.y - h.y}, {c.x + h.x + pw, c.y + h.y}},
                            {{c.x - h.x, c.y + h.y}, {c.x + h.x, c.y + h.y + pw}},
                            {{c.x - h.x - pw, c.y - h.y}, {c.x - h.x, c.y + h.y}},
                            {{c.x - h.x, c.y - h.y - pw}, {c.x + h.x, c.y - h.y}}};
    for (int side = 0; side < 4; ++side)
      if (!j.roadSides[side]) g.block(lift(closed[side].min, 0.0f), lift(closed[side].max, top), kPaving);
  }
  return g;
}

GeometryBuffer surfaces(const City& city, SurfaceKind kind) {
  GeometryBuffer g;
  // Indexed by the value of SurfaceKind, so a new or moved kind needs its colour at the same
  // position.
  const Color colors[] = {kLotAsphalt, kGravel, kDirt, kRunwayAsphalt, kConcrete, kCobbles, kHarbourWater};
  for (const Surface& s : city.surfaces)
    if (s.kind == kind) g.flatRect(s.area.min, s.area.max, s.height(), colors[static_cast<int>(kind)]);

  if (kind == SurfaceKind::Lot)
    for (const ParkingBay& bay : city.bays) {
      const Vec3 f = engine::quatFromEuler({0.0f, bay.yaw, 0.0f}) * engine::kForward;
      const Vec3 r = polyline::rightOf(f);
      // `back` lies ahead along the bay's heading and gets the closing line; the `front` end stays
      // open.
      const Vec3 back = bay.position + f * (bay.size.y * 0.5f), front = bay.position - f * (bay.size.y * 0.5f);
      for (float side : {-0.5f, 0.5f})
        stripe(g, front + r * (bay.size.x * side), back + r * (bay.size.x * side), kLineWidth, kWhitePaint);
      stripe(g, back - r * (bay.size.x * 0.5f), back + r * (bay.size.x * 0.5f), kLineWidth, kWhitePaint);
    }

  // The square's paving in a chequer of two shades; the quay's yellow safety line at its edge.
  if (kind == SurfaceKind::Plaza)
    for (const Surface& s : city.surfaces) {
      if (s.kind != kind) continue;
      int row = 0;
      // Odd rows start one tile further along, which makes the chequer, and the squares skipped
      // show the surface colour below. Only whole tiles are laid: on a 10 m width, row 0 paints
      // 0-4 and row 1 paints 4-8.
      for (float z = s.area.min.y; z + kPlazaTile <= s.area.max.y; z += kPlazaTile, ++row)
        for (float x = s.area.min.x + (row % 2) * kPlazaTile; x + kPlazaTile <= s.area.max.x; x += 2 * kPlazaTile)
          g.flatRect({x, z}, {x + kPlazaTile, z + kPlazaTile}, kMarkingHeight, kPaving);
    }
  if (kind == SurfaceKind::Quay && !city.water.empty())
    for (const Surface& s : city.surfaces) {
      if (s.kind != kind) continue;
      // True when the water starts at the quay's larger Z edge, with 0.1 m of tolerance; otherwise
      // the line goes along the smaller one.
      const bool north = s.area.max.y <= city.water.min.y + 0.1f;
      const float z = north ? s.area.max.y - 1.5f : s.area.min.y + 1.5f;
      stripe(g, lift({s.area.min.x, z}), lift({s.area.max.x, z}), 0.3f, kYellowPaint);
    }

  if (kind == SurfaceKind::Runway && !city.runway.empty()) {
    const Rect& rw = city.runway;
    const float cx = rw.centre().x;
    // The runway is marked along Z. With the half gap, the first dash starts 70 m from the end,
    // well past the threshold bars.
    dashedLine(g, {lift({cx, rw.min.y + 60.0f}), lift({cx, rw.max.y - 60.0f})}, 30.0f, 20.0f, 0.9f, kWhitePaint);
    for (float edge : {rw.min.x + 1.0f, rw.max.x - 1.0f})
      stripe(g, lift({edge, rw.min.y + 2.0f}), lift({edge, rw.max.y - 2.0f}), 0.5f, kWhitePaint);
    // Each `end` is the lower Z of a 30 m group of bars, so both groups stop 6 m short of the
    // runway's ends.
    for (float end : {rw.min.y + 6.0f, rw.max.y - 36.0f})
      for (float x = rw.min.x + 3.0f; x < rw.max.x - 2.5f; x += 3.0f)
        stripe(g, lift({x, end}), lift({x, end + 30.0f}), 1.6f, kWhitePaint);
  }
  return g;
}

GeometryBuffer ground(const City& city) {
  GeometryBuffer g;
  const Rect grass = city.groundArea();
  g.flatRect(grass.min, grass.max, 0.0f, kGrass);
  // Half the path height puts the meadow above the grass, so the two don't flicker, and still
  // below anything at path height.
  if (!city.field.empty()) g.flatRect(city.field.min, city.field.max, kPathHeight * 0.5f, kMeadow);
  return g;
}

}  // namespace content::citymesh
