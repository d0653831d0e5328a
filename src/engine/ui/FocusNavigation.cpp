/*
 * Picks, from a list of control centres, the one to focus next in a direction or the one to start
 * on.
 */
#include "engine/ui/FocusNavigation.h"

#include <tuple>

namespace engine {

std::optional<std::size_t> nearestInDirection(const std::vector<Vec2>& centres, Vec2 from, Vec2 direction) {
  std::optional<std::size_t> best;
  float bestScore = 0;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    Vec2 d = centres[i] - from;
    float along = glm::dot(d, direction);
    if (along <= 1e-3f) continue;
    // For a unit direction this is cosine over distance without a square root: straight ahead at
    // (100, 0) and diagonal at (50, 50) both score 0.01, and the earlier index keeps a tie.
    float score = along / glm::dot(d, d);
    if (!best || score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

// An empty list also gives 0, so callers must check for that before indexing.
std::size_t firstInReadingOrder(const std::vector<Vec2>& centres) {
  std::size_t first = 0;
  for (std::size_t i = 1; i < centres.size(); ++i)
    if (std::tie(centres[i].y, centres[i].x) < std::tie(centres[first].y, centres[first].x)) first = i;
  return first;
}

}  // namespace engine
