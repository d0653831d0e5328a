/*
 * Samples the route every metre and returns the lowest speed that still lets the car brake for
 * each bend found, a bend being how far the heading turns around a sample. A route without bends
 * gives infinity, an empty one 0.
 */
#include "game/level/AutopilotCorners.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr float kSampleStep = 1.0f;  // metres between the points looked at ahead
constexpr float kStraight = 1e-3f;   // radians per metre: no bend

engine::Vec3 flatDirection(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d{to.x - from.x, 0.0f, to.z - from.z};
  const float length = glm::length(d);
  return length > 1e-5f ? d / length : engine::Vec3(0.0f);
}

}  // namespace

float cornerSpeedAhead(const DrivingRoute& route, const CornerPlan& plan, float reach) {
  if (route.empty()) return 0.0f;
  const float lateral = std::max(plan.lateralAcceleration, 0.1f);
  const float brake = std::max(plan.deceleration, 0.1f);
  const float window = std::max(plan.window, kSampleStep);
  float allowed = std::numeric_limits<float>::infinity();
  // The bend it is still coming out of counts as much as the ones ahead.
  const float start = route.progress();
  const float end = std::min(route.length(), start + reach);
  for (float at = std::max(0.0f, start - window); at <= end; at += kSampleStep) {
    const engine::Vec3 in = flatDirection(route.pointAt(at - window), route.pointAt(at));
    const engine::Vec3 out = flatDirection(route.pointAt(at), route.pointAt(at + window));
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float turn = std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f));
    // A quarter turn at the default window is 1.571 / 10 = 0.157 per metre, so `bend` comes to
    // about 6.4 m/s.
    const float curvature = turn / (2.0f * window);
    if (curvature < kStraight) continue;
    const float bend = std::sqrt(lateral / curvature);
    const float toFront = std::max(0.0f, at - start - plan.nose);
    // Braking distance solved for speed: that bend 20 m ahead leaves 17.5 m to the nose and allows
    // about 15.9 m/s now.
    allowed = std::min(allowed, std::sqrt(bend * bend + 2.0f * brake * toFront));
  }
  return allowed;
}

}  // namespace game
