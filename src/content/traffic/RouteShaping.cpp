#include "content/traffic/RouteShaping.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/city/Polyline.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kEdgeTolerance = 0.3f;  // lane ends lie on a junction's edge, give or take
constexpr float kStraightTurn = 0.26f;  // radians (15°): a crossing this straight stays a line
constexpr float kTurnBack = 2.88f;      // radians (165°): a turn this sharp goes back the way it came
constexpr float kArcStep = 1.0f;        // metres between the points of a turn
constexpr float kSameOffset = 0.1f;
constexpr float kSamePoint = 0.05f;

float cross2(Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; }

Vec3 flatDirection(Vec3 from, Vec3 to) {
  const Vec3 d{to.x - from.x, 0.0f, to.z - from.z};
  const float length = glm::length(d);
  return length > 1e-5f ? d / length : Vec3(0.0f);
}

float turnAngle(Vec3 dirIn, Vec3 dirOut) { return std::atan2(cross2(dirIn, dirOut), glm::dot(dirIn, dirOut)); }

// A segment from a lane's end to the next lane's start across one junction.
bool crossesJunction(const City& city, Vec3 a, Vec3 b) {
  const Vec3 mid = (a + b) * 0.5f;
  for (const Junction& j : city.junctions) {
    const Rect area = j.area();
    const Rect edge = area.expanded(kEdgeTolerance);
    if (edge.contains(flat(a)) && edge.contains(flat(b)) && area.expanded(-kEdgeTolerance).contains(flat(mid)))
      return true;
  }
  return false;
}

// The stretch of a route on one lane.
struct Piece {
  int lane = -1;
  std::vector<Vec3> points;
  Vec3 startDirection() const { return flatDirection(points.front(), points[std::min<std::size_t>(1, points.size() - 1)]); }
  Vec3 endDirection() const { return flatDirection(points[points.size() >= 2 ? points.size() - 2 : 0], points.back()); }
};

int laneOf(const City& city, const std::vector<Vec3>& points) {
  // The middle of its first stretch lies on the lane itself, clear of every other.
  const Vec3 probe = points.size() >= 2 ? (points[0] + points[1]) * 0.5f : points.front();
  const auto lane = city.graph.nearestLane(probe);
  return lane ? lane->lane : -1;
}

std::vector<Piece> splitAtJunctions(const City& city, const std::vector<Vec3>& points) {
  std::vector<Piece> pieces(1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    pieces.back().points.push_back(points[i]);
    if (i + 1 < points.size() && crossesJunction(city, points[i], points[i + 1])) pieces.emplace_back();
  }
  for (Piece& p : pieces) p.lane = laneOf(city, p.points);
  return pieces;
}

// The road graph may change lanes diagonally across a junction it goes straight over, into
// the path of the car beside; the route stays in its lane instead, on the same road.
void keepLanesStraightOver(const City& city, std::vector<Piece>& pieces) {
  const auto& lanes = city.graph.lanes();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    Piece& piece = pieces[i];
    const int before = pieces[i - 1].lane;
    if (piece.lane < 0 || before < 0) continue;
    if (std::abs(turnAngle(pieces[i - 1].endDirection(), piece.startDirection())) >= kStraightTurn) continue;
    const Lane& current = lanes[static_cast<std::size_t>(piece.lane)];
    const float offset = lanes[static_cast<std::size_t>(before)].offset;
    if (std::abs(current.offset - offset) < kSameOffset) continue;
    const auto sibling = std::find_if(lanes.begin(), lanes.end(), [&](const Lane& l) {
      return l.road == current.road && l.from == current.from && std::abs(l.offset - offset) < kSameOffset;
    });
    if (sibling == lanes.end()) continue;
    // The last piece stops part way along; the sibling stops level with it.
    const float end = i + 1 == pieces.size() ? polyline::project(sibling->points, piece.points.back()).along : sibling->length;
    piece.points = polyline::slice(sibling->points, 0.0f, end);
    piece.lane = static_cast<int>(sibling - lanes.begin());
  }
}

class RouteBuilder {
 public:
  RouteBuilder(const City& city, float minTurnRadius, float rightTurnRadius)
      : city_(city), minRadius_(minTurnRadius), rightRadius_(std::max(minTurnRadius, rightTurnRadius)) {}

  std::vector<game::RoutePoint> build(const std::vector<Piece>& pieces) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const Piece& piece = pieces[k];
      const float limit = piece.lane >= 0 ? city_.graph.lanes()[static_cast<std::size_t>(piece.lane)].speedLimit : 13.9f;
      pieceStart_ = out_.size();
      for (const Vec3& p : piece.points) {
        // Points before the end of a turn already driven are dropped.
        if (skipUntil_ && glm::dot(p - skipFrom_, *skipUntil_) < 0.0f) continue;
        skipUntil_.reset();
        push({p, limit, false});
      }
      if (k + 1 < pieces.size() && !piece.points.empty() && !pieces[k + 1].points.empty())
        cross(piece, pieces[k + 1], limit);
    }
    if (out_.size() < 2) return {};
    markJunctions();
    return std::move(out_);
  }

 private:
  // Across the junction from the end of one piece to the start of the next.
  void cross(const Piece& in, const Piece& out, float limit) {
    const Vec3 a = in.points.back(), b = out.points.front();
    const Vec3 dirIn = in.points.size() >= 2 ? in.endDirection() : flatDirection(a, b);
    const Vec3 dirOut = out.points.size() >= 2 ? out.startDirection() : flatDirection(a, b);
    const float angle = turnAngle(dirIn, dirOut);
    if (std::abs(angle) < kStraightTurn || glm::length(dirIn) == 0.0f || glm::length(dirOut) == 0.0f) return;
    if (std::abs(angle) > kTurnBack) {
      loop(a, b, dirIn, limit);
      return;
    }
    // The corner where the two lanes' lines meet, and the arc tangent to both.
    const Vec3 w = b - a;
    const float s = cross2(w, dirOut) / cross2(dirIn, dirOut);
    const float u = cross2(w, dirIn) / cross2(dirOut, dirIn);
    const Vec3 corner = a + dirIn * s;
    const float half = std::abs(angle) * 0.5f;
    // Right turns (clockwise seen from above) run round the near kerb's curve; a left turn
    // keeps the arc its lanes make, so that it meets each lane inside the crossing.
    const float radius = std::max(angle < 0 ? rightRadius_ : minRadius_, std::min(s, u) / std::tan(half));
    const float reach = radius * std::tan(half);
    const Vec3 start = corner - dirIn * reach, end = corner + dirOut * reach;
    // The lane's points past where the turn begins go; the piece before it stays whole.
    while (out_.size() > pieceStart_ && glm::dot(out_.back().position - start, dirIn) > 0.0f) out_.pop_back();
    // Right turns bend toward the right of the way in.
    const Vec3 toCentre = angle < 0 ? polyline::rightOf(dirIn) : -polyline::rightOf(dirIn);
    const Vec3 centre = start + toCentre * radius;
    const int steps = std::max(2, static_cast<int>(std::ceil(radius * std::abs(angle) / kArcStep)));
    const float startAngle = std::atan2((start - centre).z, (start - centre).x);
    for (int k = 0; k <= steps; ++k) {
      const float t = startAngle + angle * static_cast<float>(k) / static_cast<float>(steps);
      push({centre + Vec3(std::cos(t), 0.0f, std::sin(t)) * radius + Vec3(0.0f, a.y, 0.0f), limit, false});
    }
    skipFrom_ = end;
    skipUntil_ = dirOut;
  }

  // Turning back at a dead end: out ahead, round, and back into the other lane.
  void loop(Vec3 a, Vec3 b, Vec3 dirIn, float limit) {
    const float reach = std::max(minRadius_ * 1.4f, glm::length(b - a));
    const auto points = polyline::bezier(a, a + dirIn * reach, b + dirIn * reach, b, kArcStep);
    for (std::size_t k = 1; k + 1 < points.size(); ++k) push({points[k], limit, false});
  }

  // Where a turn begins or ends on a lane's own point, the point is there once.
  void push(const game::RoutePoint& p) {
    if (out_.empty() || glm::length(flat(out_.back().position) - flat(p.position)) >= kSamePoint) out_.push_back(p);
  }

  void markJunctions() {
    for (std::size_t i = 0; i + 1 < out_.size(); ++i) {
      const Vec3 mid = (out_[i].position + out_[i + 1].position) * 0.5f;
      out_[i].junction = std::any_of(city_.junctions.begin(), city_.junctions.end(), [&](const Junction& j) {
        return j.area().expanded(-kEdgeTolerance).contains(flat(mid));
      });
    }
  }

  const City& city_;
  float minRadius_;
  float rightRadius_;
  std::vector<game::RoutePoint> out_;
  Vec3 skipFrom_{0.0f};
  std::optional<Vec3> skipUntil_;  // direction: points behind skipFrom_ along it are dropped
  std::size_t pieceStart_ = 0;     // where the current piece's points begin in out_
};

}  // namespace

std::vector<game::RoutePoint> drivingRoute(const City& city, const std::vector<Vec3>& lanePoints, float minTurnRadius,
                                           float rightTurnRadius) {
  if (lanePoints.size() < 2) return {};
  std::vector<Piece> pieces = splitAtJunctions(city, lanePoints);
  keepLanesStraightOver(city, pieces);
  return RouteBuilder(city, minTurnRadius, rightTurnRadius).build(pieces);
}

}  // namespace content
