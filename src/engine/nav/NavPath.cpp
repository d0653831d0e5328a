/*
 * Holds a route as corner points and measures it, either whole or from the point nearest to a
 * given position. Fewer than two corners give a length of zero.
 */
#include "engine/nav/NavPath.h"

#include <utility>

namespace engine {

// Either an Invalid status or an empty corner list forces both members to the invalid state.
// status_ is declared first, so corners is tested before it is moved from.
NavPath::NavPath(NavPathStatus status, std::vector<Vec3> corners)
    : status_(corners.empty() ? NavPathStatus::Invalid : status),
      corners_(status == NavPathStatus::Invalid ? std::vector<Vec3>{} : std::move(corners)) {}

float NavPath::length() const {
  float total = 0.0f;
  for (std::size_t i = 0; i + 1 < corners_.size(); ++i) total += glm::distance(corners_[i], corners_[i + 1]);
  return total;
}

float NavPath::remainingFrom(Vec3 position) const {
  if (corners_.size() < 2) return 0.0f;
  // Nearest point over all segments; the earliest segment wins a tie so a loop-free path
  // never skips ahead.
  std::size_t bestSegment = 0;
  Vec3 bestPoint = corners_.front();
  float bestDistance = glm::distance(position, bestPoint);
  for (std::size_t i = 0; i + 1 < corners_.size(); ++i) {
    const Vec3 a = corners_[i];
    const Vec3 ab = corners_[i + 1] - a;
    const float lengthSq = glm::dot(ab, ab);
    // Repeated corners make a segment of zero length; t = 0 then avoids dividing by zero.
    const float t = lengthSq > 0.0f ? glm::clamp(glm::dot(position - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const Vec3 point = a + ab * t;
    const float distance = glm::distance(position, point);
    if (distance < bestDistance) {
      bestDistance = distance;
      bestSegment = i;
      bestPoint = point;
    }
  }
  // With corners (0,0,0), (10,0,0), (10,0,5) and position (4,0,3), the nearest point is (4,0,0),
  // leaving 6 + 5 = 11.
  float remaining = glm::distance(bestPoint, corners_[bestSegment + 1]);
  for (std::size_t i = bestSegment + 1; i + 1 < corners_.size(); ++i)
    remaining += glm::distance(corners_[i], corners_[i + 1]);
  return remaining;
}

}  // namespace engine
