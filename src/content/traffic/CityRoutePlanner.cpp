/*
 * Answers the AI drivers' questions from the city's road graph. The constructor works out bounding
 * rectangles for the roads and the kerb corners, which let onRoad dismiss distant ones cheaply.
 * They are not refreshed afterwards, and roadReach_ shares its index with the city's roads, so the
 * roads and junctions must stay as they were at construction.
 */
#include "content/traffic/CityRoutePlanner.h"

#include <algorithm>
#include <limits>

#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"
#include "content/traffic/RouteShaping.h"

namespace content {

using engine::Vec3;

namespace {

constexpr int kDestinationTries = 16;
constexpr float kReachSlack = 0.01f;  // metres: more than rounding puts a projected point off its piece

}  // namespace

CityRoutePlanner::CityRoutePlanner(std::shared_ptr<const City> city) : city_(std::move(city)) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  for (const Road& road : city_->roads) {
    Rect reach{engine::Vec2(kFar), engine::Vec2(-kFar)};  // holds nothing until it has a point
    // A road without points keeps the inverted rectangle, as infinity grown by a few metres is
    // still infinity, and so holds no position.
    for (const Vec3& p : road.centre) reach = reach.merged({flat(p), flat(p)});
    // Must reach at least as far as the exact test in onRoad: a half width of 4 m gives 4.01 m on
    // each side.
    roadReach_.push_back(reach.expanded(road.halfWidth() + kReachSlack));
  }
  for (const Junction& j : city_->junctions)
    for (const KerbCorner& corner : kerbCorners(j))
      kerbCorners_.push_back({j.area().expanded(city_->config.kerbRadius), corner});
}

std::vector<game::RoutePoint> CityRoutePlanner::route(Vec3 from, Vec3 to) const {
  // Right turns follow the curve of the crossing's kerb, in lane.
  return drivingRoute(*city_, city_->graph.route(from, to), kMinTurnRadius, laneTurnRadius(city_->config));
}

std::optional<game::LanePose> CityRoutePlanner::poseOn(int lane, float along) const {
  const Lane& l = city_->graph.lanes()[static_cast<std::size_t>(lane)];
  if (l.points.empty()) return std::nullopt;
  // Lanes too short for the margins give their middle.
  const float at = l.length > 2.0f * kLaneEndMargin ? std::clamp(along, kLaneEndMargin, l.length - kLaneEndMargin)
                                                    : l.length * 0.5f;
  return game::LanePose{polyline::pointAt(l.points, at), polyline::directionAt(l.points, at)};
}

// Draws again when the point lies on a country road, and gives up after kDestinationTries draws,
// so callers must expect an empty result even in a town with streets.
std::optional<game::LanePose> CityRoutePlanner::randomLanePoint(std::mt19937& rng) const {
  for (int i = 0; i < kDestinationTries; ++i) {
    const auto point = city_->graph.randomDestination(rng);
    if (!point) return std::nullopt;
    const Lane& lane = city_->graph.lanes()[static_cast<std::size_t>(point->lane)];
    if (city_->roads[static_cast<std::size_t>(lane.road)].kind != RoadKind::Country) return poseOn(point->lane, point->along);
  }
  return std::nullopt;
}

std::optional<game::LanePose> CityRoutePlanner::nearestLanePoint(Vec3 position) const {
  const auto point = city_->graph.nearestLane(position);
  if (!point) return std::nullopt;
  return poseOn(point->lane, point->along);
}

// Goes from the cheap tests to the dear one: junction rectangles, then kerb corners, then the
// projection onto a road's centre line for roads whose rectangle holds the point.
bool CityRoutePlanner::onRoad(Vec3 position) const {
  for (const Junction& j : city_->junctions)
    if (j.area().contains(flat(position))) return true;
  const engine::Vec2 at = flat(position);
  for (const CornerReach& c : kerbCorners_)
    if (c.reach.contains(at) && c.corner.roadwayContains(at)) return true;
  for (std::size_t i = 0; i < city_->roads.size(); ++i) {
    const Road& road = city_->roads[i];
    if (roadReach_[i].contains(at) && polyline::project(road.centre, position).distance <= road.halfWidth()) return true;
  }
  return false;
}

}  // namespace content
