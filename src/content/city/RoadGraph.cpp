/*
 * Holds the town's lanes with their links and answers questions about them: the nearest lane
 * point, the quickest route, a random destination. Lanes go in before the links between them,
 * because linking ignores indices that do not exist yet. A route snaps both ends to lanes,
 * searches for the lanes to drive, then cuts and joins their points. Adding a lane also updates
 * two running values, the total length used for random picks and the highest limit used by the
 * search estimate.
 */
#include "content/city/RoadGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "content/city/CityRandom.h"
#include "content/city/Polyline.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec3(b.x - a.x, 0.0f, b.z - a.z)); }

// Each point is compared with the last one kept, so a point shared by the end of one lane and the
// start of the next appears once in the route.
void appendWithoutRepeats(std::vector<Vec3>& out, const std::vector<Vec3>& points) {
  for (const Vec3& p : points)
    if (out.empty() || glm::length(p - out.back()) > 0.01f) out.push_back(p);
}

}  // namespace

int RoadGraph::addNode(Vec3 position) {
  nodes_.push_back(position);
  return static_cast<int>(nodes_.size() - 1);
}

int RoadGraph::addLane(Lane lane) {
  lane.length = polyline::length(lane.points);
  // The floor keeps the travel-time divisions in the search finite, even for a lane given a limit
  // of 0.
  lane.speedLimit = std::max(lane.speedLimit, 0.1f);
  totalLaneLength_ += lane.length;
  maxSpeedLimit_ = std::max(maxSpeedLimit_, lane.speedLimit);
  lanes_.push_back(std::move(lane));
  return static_cast<int>(lanes_.size() - 1);
}

void RoadGraph::connect(int fromLane, int toLane) {
  const int count = static_cast<int>(lanes_.size());
  // An unknown index is ignored, and so is a link that already exists.
  if (fromLane < 0 || fromLane >= count || toLane < 0 || toLane >= count) return;
  auto& next = lanes_[fromLane].next;
  if (std::find(next.begin(), next.end(), toLane) == next.end()) next.push_back(toLane);
}

void RoadGraph::addPlace(Place place) { places_.push_back(std::move(place)); }

// The first place with the name wins. The pointer leads into the vector, so a later addPlace may
// leave it dangling.
const Place* RoadGraph::place(std::string_view name) const {
  for (const Place& p : places_)
    if (p.name == name) return &p;
  return nullptr;
}

std::optional<LanePoint> RoadGraph::nearestLane(Vec3 position) const {
  std::optional<LanePoint> best;
  for (std::size_t i = 0; i < lanes_.size(); ++i) {
    const polyline::Projection p = polyline::project(lanes_[i].points, position);
    // The strict comparison gives a tie to the lane that was added first.
    if (!best || p.distance < best->distance)
      best = LanePoint{static_cast<int>(i), p.along, p.point, p.distance};
  }
  return best;
}

// When the goal lies behind the start on the same lane, the car has to drive round, and that lane
// is both first and last in the result: from 30 m to 10 m on lane 4 gives 4, ..., 4.
std::vector<int> RoadGraph::laneSequence(const LanePoint& start, const LanePoint& goal) const {
  if (start.lane == goal.lane && goal.along >= start.along) return {start.lane};

  // Search states are lanes entered at their start; one extra state stands for the goal.
  constexpr int kFromStart = -2;
  const int target = static_cast<int>(lanes_.size());
  std::vector<float> cost(lanes_.size() + 1, kInfinity);
  std::vector<int> parent(lanes_.size() + 1, -1);
  std::vector<bool> closed(lanes_.size() + 1, false);
  using Entry = std::pair<float, int>;  // estimated total, state
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // A straight line at the highest limit cannot take longer than the real drive, so the cost is
  // already the lowest when the goal is first closed.
  auto estimate = [&](int state) {
    return state == target ? 0.0f
                           : flatDistance(lanes_[state].points.front(), goal.position) / maxSpeedLimit_;
  };
  auto reach = [&](int state, float g, int from) {
    // A cheaper way pushes the state again; the older entry stays in the queue and is skipped
    // later because the state is closed.
    if (g >= cost[state]) return;
    cost[state] = g;
    parent[state] = from;
    open.push({g + estimate(state), state});
  };
  // Charges the rest of the lane plus the gap across the junction at this lane's limit. Leaving a
  // 100 m lane at 40 m, at 10 m/s and with a 5 m gap, costs 6 + 0.5 seconds.
  auto leave = [&](int laneIndex, float g, float along, int from) {
    const Lane& lane = lanes_[laneIndex];
    const float leftToDrive = (lane.length - along) / lane.speedLimit;
    for (int n : lane.next)
      reach(n, g + leftToDrive + flatDistance(lane.points.back(), lanes_[n].points.front()) / lane.speedLimit,
            from);
  };

  // The start lane is left without being marked as reached, so the search can still enter it again
  // from its beginning.
  leave(start.lane, 0.0f, start.along, kFromStart);
  while (!open.empty()) {
    const int state = open.top().second;
    open.pop();
    if (closed[state]) continue;
    closed[state] = true;
    if (state == target) break;
    if (state == goal.lane)
      reach(target, cost[state] + goal.along / lanes_[state].speedLimit, state);
    leave(state, cost[state], 0.0f, state);
  }
  if (!closed[target]) return {};

  std::vector<int> sequence;
  // The start is not a search state, so the walk back stops at kFromStart and the start lane is
  // added by hand.
  for (int state = parent[target]; state != kFromStart; state = parent[state]) sequence.push_back(state);
  sequence.push_back(start.lane);
  std::reverse(sequence.begin(), sequence.end());
  return sequence;
}

std::vector<Vec3> RoadGraph::route(Vec3 from, Vec3 to) const {
  const auto start = nearestLane(from);
  const auto goal = nearestLane(to);
  if (!start || !goal) return {};
  const std::vector<int> sequence = laneSequence(*start, *goal);
  if (sequence.empty()) return {};

  std::vector<Vec3> out;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const Lane& lane = lanes_[sequence[i]];
    // Only the first lane is cut at the start and only the last at the goal; a single lane is cut
    // at both ends.
    const float begin = i == 0 ? start->along : 0.0f;
    const float end = i + 1 == sequence.size() ? goal->along : lane.length;
    appendWithoutRepeats(out, polyline::slice(lane.points, begin, end));
  }
  return out;
}

std::optional<LanePoint> RoadGraph::randomDestination(std::mt19937& rng) const {
  if (lanes_.empty()) return std::nullopt;
  float pick = unitFloat(rng) * totalLaneLength_;
  for (std::size_t i = 0; i < lanes_.size(); ++i) {
    const Lane& lane = lanes_[i];
    // With lanes of 30 m and 70 m, a pick of 45 passes the first and lands 15 m along the second.
    // The last lane takes whatever rounding leaves over.
    if (pick <= lane.length || i + 1 == lanes_.size()) {
      const float along = std::clamp(pick, 0.0f, lane.length);
      return LanePoint{static_cast<int>(i), along, polyline::pointAt(lane.points, along), 0.0f};
    }
    pick -= lane.length;
  }
  return std::nullopt;
}

}  // namespace content
