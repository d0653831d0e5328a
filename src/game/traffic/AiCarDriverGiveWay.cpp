// Where two drivers' paths cross ahead (at junctions, mostly), the one due there later waits.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/traffic/AiCarDriver.h"
#include "game/traffic/DriverGrid.h"

namespace game {

using engine::Vec3;

namespace {

constexpr int kCheckSteps = 5;            // steps between looks at the other drivers' paths
constexpr float kPathGap = 3.0f;          // paths nearer than this cross
constexpr float kSampleStep = 2.0f;       // metres between the points compared
constexpr float kMinLook = 16.0f;         // metres ahead looked at, at least
constexpr float kLookSeconds = 3.0f;      // and this far ahead in time
constexpr float kSameWay = 0.87f;         // cosine (30°): following or alongside, the cast's business
constexpr float kStopShort = 3.5f;        // its centre stops this far before the crossing
constexpr float kSetOffSpeed = 4.0f;      // m/s: a slow driver is counted as this quick to go
constexpr float kStanding = 1.0f;         // m/s: slower than this it has to set off first
constexpr float kSetOffTime = 1.0f;       // seconds that takes
constexpr float kTie = 0.2f;              // seconds: closer arrivals go by handle order
constexpr float kHardBraking = 7.0f;      // m/s²: the hardest it brakes to give way
// Metres added to the grid's reach for what drivers move and speed up within the step after
// the grid was made (under a metre at town speeds).
constexpr float kGridSlack = 4.0f;

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// Seconds until a driver `along` metres from a crossing at `speed` is there.
float dueIn(float along, float speed) {
  return along / std::max(speed, kSetOffSpeed) + (speed < kStanding ? kSetOffTime : 0.0f);
}

// Where two paths cross, as the distances ahead of each driver (of samples `a` from `aFrom`
// along its route up to `aLook` ahead, `b` from `bFrom` up to `bLook`): of the places where they come close, not running the
// same way, the one both reach soonest, so that both drivers find the same crossing.
template <class Sample>
std::optional<std::pair<float, float>> firstCrossing(const std::vector<Sample>& a, float aFrom, float aLook,
                                                     const std::vector<Sample>& b, float bFrom, float bLook) {
  std::optional<std::pair<float, float>> best;
  for (const Sample& p : a) {
    const float pAlong = p.along - aFrom;
    if (pAlong < 0.0f) continue;
    if (pAlong > aLook) break;
    for (const Sample& q : b) {
      const float qAlong = q.along - bFrom;
      if (qAlong < 0.0f) continue;
      if (qAlong > bLook) break;
      if (best && pAlong + qAlong >= best->first + best->second) break;
      // Squared: the same answer as the distance's (its square root is rounded correctly), cheaper.
      const Vec3 gap = flat(p.point - q.point);
      if (glm::dot(gap, gap) < kPathGap * kPathGap && glm::dot(p.direction, q.direction) < kSameWay)
        best = std::pair{pAlong, qAlong};
    }
  }
  return best;
}

}  // namespace

const std::vector<AiCarDriver::PathSample>& AiCarDriver::pathAhead(float look) {
  // Made once per check; the others read them as they are until this driver's next check.
  const double now = engine().time().time();
  const double maxAge = (kCheckSteps - 0.5) * engine().time().fixedDeltaTime();
  if (pathAheadAt_ >= 0.0 && now - pathAheadAt_ < maxAge && look <= pathAheadLook_) return pathAhead_;
  pathAheadAt_ = now;
  pathAheadLook_ = look;
  pathAhead_.clear();
  const float from = route_.progress();
  const float reach = std::min(look, route_.remaining());
  for (float d = 0.0f; d <= reach; d += kSampleStep) {
    const Vec3 p = route_.pointAt(from + d);
    const Vec3 next = flat(route_.pointAt(from + d + 1.0f) - p);
    const float length = glm::length(next);
    pathAhead_.push_back({p, length > 1e-4f ? next / length : Vec3(0.0f), from + d});
  }
  return pathAhead_;
}

std::vector<engine::Ref<AiCarDriver>>& AiCarDriver::liveDrivers() {
  static std::vector<engine::Ref<AiCarDriver>> drivers;
  return drivers;
}

std::uint64_t& AiCarDriver::liveDriversChanges() {
  static std::uint64_t changes = 0;
  return changes;
}

// The live drivers by where they stood at the start of this physics step, made once per step
// by the first driver that looks.
struct AiCarDriver::NearbyDrivers {
  DriverGrid grid;
  const engine::Engine* engine = nullptr;
  double madeAt = -1.0;
  std::uint64_t changes = 0;
  float farthestLook = 0.0f;  // metres, of any driver in the grid
  std::vector<Vec3> points;
  std::vector<int> found;
};

const std::vector<int>& AiCarDriver::driversNear(Vec3 position, float look) {
  static NearbyDrivers nearby;
  const std::vector<engine::Ref<AiCarDriver>>& live = liveDrivers();
  const double now = engine().time().fixedTime();
  if (nearby.engine != &engine() || nearby.madeAt != now || nearby.changes != liveDriversChanges()) {
    nearby.engine = &engine();
    nearby.madeAt = now;
    nearby.changes = liveDriversChanges();
    nearby.points.clear();
    nearby.farthestLook = kMinLook;
    for (const engine::Ref<AiCarDriver>& ref : live) {
      const AiCarDriver* d = ref.get();
      nearby.points.push_back(d ? d->transform().position() : Vec3(0.0f));
      const engine::Rigidbody* body = d ? d->body_.get() : nullptr;
      if (body) nearby.farthestLook = std::max(nearby.farthestLook, glm::length(body->velocity()) * kLookSeconds);
    }
    nearby.grid.rebuild(nearby.points);
  }
  nearby.found.clear();
  nearby.grid.near(position, look + nearby.farthestLook + kGridSlack, nearby.found);
  return nearby.found;
}

float AiCarDriver::giveWaySpeed(Vec3 position, float speed) {
  const float brake = std::max(deceleration, 0.01f);
  if (--giveWayPhase_ <= 0) {
    giveWayPhase_ = kCheckSteps;
    const AiCarDriver* before = givingWayTo_.get();
    givingWayTo_ = nullptr;
    const float look = std::max(kMinLook, std::abs(speed) * kLookSeconds);
    const std::vector<PathSample>& mine = pathAhead(look);
    float nearest = std::numeric_limits<float>::infinity();
    const std::vector<engine::Ref<AiCarDriver>>& live = liveDrivers();
    for (const int i : driversNear(position, look)) {
      AiCarDriver* other = live[static_cast<std::size_t>(i)].get();
      if (!other || other == this || other->route_.empty() || other->arrived_ || other->givingWayTo_ == this) continue;
      const engine::Rigidbody* otherBody = other->body_.get();
      const float otherSpeed = otherBody ? glm::length(otherBody->velocity()) : 0.0f;
      const float otherLook = std::max(kMinLook, otherSpeed * kLookSeconds);
      if (glm::length(flat(other->transform().position() - position)) > look + otherLook) continue;
      const auto crossing = firstCrossing(mine, route_.progress(), look, other->pathAhead(otherLook),
                                          other->route_.progress(), otherLook);
      if (!crossing || crossing->first >= nearest) continue;
      const float mineDue = dueIn(crossing->first, std::abs(speed));
      const float theirDue = dueIn(crossing->second, otherSpeed);
      // One waiting for a third goes after it; one already waited for keeps its turn.
      const bool theyFirst =
          !other->givingWayTo_ &&
          (other == before || theirDue < mineDue - kTie ||
           (theirDue <= mineDue + kTie && other->object().handleSlot() < object().handleSlot()));
      // Unable to stop short of the other's path: better on through than stopped in its way.
      const bool committed = crossing->first + kPathGap - nose_ < speed * speed / (2.0f * kHardBraking);
      if (theyFirst && !committed) {
        nearest = crossing->first;
        givingWayTo_ = other;
        giveWayAt_ = route_.progress() + crossing->first - kStopShort;
      }
    }
  }
  if (!givingWayTo_) return std::numeric_limits<float>::infinity();
  return std::sqrt(2.0f * brake * std::max(0.0f, giveWayAt_ - route_.progress()));
}

}  // namespace game
