#include "game/traffic/DrivingRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using engine::Vec3;

namespace {

constexpr float kTrackWindow = 30.0f;      // metres ahead of the progress searched by track()
constexpr float kSamePoint = 0.05f;        // closer points are merged
constexpr std::size_t kKeepBehind = 8;     // points kept behind the car
constexpr std::size_t kDropAfter = 64;     // passed points gathered before they are dropped

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }
float flatDistance(Vec3 a, Vec3 b) { return glm::length(flat(b - a)); }

}  // namespace

void DrivingRoute::clear() {
  points_.clear();
  along_.clear();
  speeds_.clear();
  segment_ = 0;
  progress_ = 0.0f;
}

void DrivingRoute::assign(std::vector<RoutePoint> points, const Limits& limits) {
  clear();
  append(points, limits);
}

void DrivingRoute::append(const std::vector<RoutePoint>& points, const Limits& limits) {
  const std::size_t before = points_.size();
  for (const RoutePoint& p : points) {
    if (!points_.empty() && flatDistance(points_.back().position, p.position) < kSamePoint) continue;
    along_.push_back(points_.empty() ? 0.0f : along_.back() + flatDistance(points_.back().position, p.position));
    points_.push_back(p);
  }
  speeds_.resize(points_.size());
  // The old last point was the stop at the end; now it has neighbours on both sides.
  recomputeSpeeds(before > 0 ? before - 1 : 0, limits);
  dropPassed();
}

bool DrivingRoute::crossesJunction(float from, float to) const {
  for (std::size_t i = 0; i + 1 < points_.size(); ++i)
    if (points_[i].junction && along_[i + 1] >= from && along_[i] <= to) return true;
  return false;
}

void DrivingRoute::recomputeSpeeds(std::size_t from, const Limits& limits) {
  const std::size_t n = points_.size();
  const float junctionSpeed = std::max(limits.junctionSpeed, 0.0f);
  const float lateral = std::max(limits.lateralAcceleration, 0.1f);
  for (std::size_t i = from; i < n; ++i) {
    float s = std::max(points_[i].speedLimit, 0.0f);
    // Both ends of a stretch across a junction.
    if (points_[i].junction || (i > 0 && points_[i - 1].junction)) s = std::min(s, junctionSpeed);
    if (i > 0 && i + 1 < n) {
      const Vec3 a = flat(points_[i].position - points_[i - 1].position);
      const Vec3 b = flat(points_[i + 1].position - points_[i].position);
      const float la = glm::length(a), lb = glm::length(b);
      const float turn = std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
      // The bend's curvature is the turn over the shorter of its two legs.
      const float curvature = turn / std::max(0.5f, std::min(la, lb));
      if (curvature > 1e-4f) s = std::min(s, std::sqrt(lateral / curvature));
    }
    speeds_[i] = s;
  }
}

void DrivingRoute::dropPassed() {
  if (segment_ < kDropAfter) return;
  const auto drop = static_cast<std::ptrdiff_t>(segment_ - kKeepBehind);
  points_.erase(points_.begin(), points_.begin() + drop);
  along_.erase(along_.begin(), along_.begin() + drop);
  speeds_.erase(speeds_.begin(), speeds_.begin() + drop);
  segment_ -= static_cast<std::size_t>(drop);
}

void DrivingRoute::track(Vec3 position) {
  if (empty()) return;
  const Vec3 p = flat(position);
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::size_t k = segment_; k + 1 < points_.size() && along_[k] <= progress_ + kTrackWindow; ++k) {
    const Vec3 a = flat(points_[k].position);
    const Vec3 ab = flat(points_[k + 1].position) - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const float d = glm::length(a + ab * t - p);
    if (d < bestDistance) {
      bestDistance = d;
      segment_ = k;
      progress_ = along_[k] + t * (along_[k + 1] - along_[k]);
    }
  }
}

Vec3 DrivingRoute::pointAt(float along) const {
  if (points_.empty()) return Vec3(0.0f);
  if (along <= along_.front()) return points_.front().position;
  if (along >= along_.back()) return points_.back().position;
  const std::size_t i = static_cast<std::size_t>(std::upper_bound(along_.begin(), along_.end(), along) - along_.begin());
  const float span = along_[i] - along_[i - 1];
  const float t = span > 0.0f ? (along - along_[i - 1]) / span : 0.0f;
  return glm::mix(points_[i - 1].position, points_[i].position, t);
}

float DrivingRoute::speedAhead(float deceleration, float nose) const {
  if (empty()) return 0.0f;
  const float brake = std::max(deceleration, 0.01f);
  const std::size_t last = points_.size() - 1;
  // The lane's limit holds all along a stretch, and a junction's speed all the way across it;
  // bends slow their points.
  const RoutePoint& from = points_[segment_];
  const RoutePoint& to = points_[std::min(segment_ + 1, last)];
  float allowed = std::max(std::min(from.speedLimit, to.speedLimit), 0.0f);
  if (from.junction) allowed = std::min({allowed, speeds_[segment_], speeds_[std::min(segment_ + 1, last)]});
  for (std::size_t i = segment_ + 1; i <= last; ++i) {
    // The stop at the end is for the car's middle, the speeds on the way for its front.
    const float reach = 2.0f * brake * std::max(0.0f, along_[i] - progress_ - (i == last ? 0.0f : nose));
    // Every later point is farther still: none of them can ask for less.
    if (reach >= allowed * allowed) break;
    const float s = i == last ? 0.0f : speeds_[i];
    allowed = std::min(allowed, std::sqrt(s * s + reach));
  }
  return allowed;
}

}  // namespace game
