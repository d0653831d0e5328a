#pragma once
#include <memory>
#include <vector>

#include "content/city/City.h"
#include "content/city/KerbCorners.h"
#include "content/city/Rect.h"
#include "game/traffic/RoutePlanner.h"

namespace content {

// The AI drivers' view of the town: routes along the road graph's lanes with their junction
// crossings rounded into drivable turns, lane points for destinations and placing cars (town
// streets only, never the country road out to the airfield), and the carriageway's extent.
class CityRoutePlanner final : public game::RoutePlanner {
 public:
  // A car's tightest turn: wheel base over the tangent of its full steering lock, with room.
  static constexpr float kMinTurnRadius = 4.0f;
  // Lane points for cars keep this far from the lane's ends (and so out of junctions).
  static constexpr float kLaneEndMargin = 8.0f;

  explicit CityRoutePlanner(std::shared_ptr<const City> city);

  std::vector<game::RoutePoint> route(engine::Vec3 from, engine::Vec3 to) const override;
  std::optional<game::LanePose> randomLanePoint(std::mt19937& rng) const override;
  std::optional<game::LanePose> nearestLanePoint(engine::Vec3 position) const override;
  bool onRoad(engine::Vec3 position) const override;

 private:
  std::optional<game::LanePose> poseOn(int lane, float along) const;

  std::shared_ptr<const City> city_;
  // Per road, the ground within its half width of its centre line (and a little more): a
  // point outside it is off that road without looking closer.
  std::vector<Rect> roadReach_;
  // The curved corners of the crossings, each with the ground its junction's curves can reach:
  // the roadway they add beside the junctions' squares, looked at without making them anew.
  struct CornerReach {
    Rect reach;
    KerbCorner corner;
  };
  std::vector<CornerReach> kerbCorners_;
};

}  // namespace content
