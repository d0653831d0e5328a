#include <algorithm>

#include "content/city/CityLayout.h"

namespace content::layout {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFieldGap = 15.0f;    // grass between the turning area and the field
constexpr float kRunwayGap = 25.0f;   // between the field and the runway's edge
constexpr float kTrackWidth = 6.0f;   // the dirt track from the road's end to the crash site
constexpr float kCrashPatch = 36.0f;  // the churned-up ground around the wreck

}  // namespace

// The open field beside the airstrip, east of town past the country road's turning area:
// a dirt track leads from the road's end to the crash site in the field.
void layAirfield(City& city, const Grid& grid) {
  const CityConfig& c = city.config;
  const Junction& end = city.junctions[grid.airfieldEnd];
  const Vec2 endPos = flat(end.position);
  const float west = endPos.x + end.halfSize.x + kFieldGap;
  city.field = {{west, endPos.y - c.fieldSize.y * 0.5f}, {west + c.fieldSize.x, endPos.y + c.fieldSize.y * 0.5f}};
  city.runway = Rect::around({city.field.max.x + kRunwayGap + c.runwaySize.x * 0.5f, endPos.y}, c.runwaySize);
  city.surfaces.push_back({city.runway, SurfaceKind::Runway});

  const Vec2 crash{west + c.crashSite.x, endPos.y + c.crashSite.y};
  const float halfTrack = kTrackWidth * 0.5f;
  city.surfaces.push_back({{{endPos.x + end.halfSize.x, endPos.y - halfTrack}, {crash.x + halfTrack, endPos.y + halfTrack}},
                           SurfaceKind::Dirt});
  city.surfaces.push_back({{{crash.x - halfTrack, std::min(endPos.y, crash.y)}, {crash.x + halfTrack, std::max(endPos.y, crash.y)}},
                           SurfaceKind::Dirt});
  city.surfaces.push_back({Rect::around(crash, Vec2(kCrashPatch)), SurfaceKind::Dirt});

  const float apron = city.runway.max.x + 30.0f;
  city.buildings.push_back({Rect::around({apron + 20.0f, endPos.y + c.runwaySize.y * 0.2f}, {40.0f, 30.0f}), 12.0f,
                            {0.55f, 0.6f, 0.66f}, kWest, -1, BuildingStyle::Hangar});
  city.buildings.push_back({Rect::around({apron + 6.0f, endPos.y - 30.0f}, {7.0f, 7.0f}), 17.0f, {0.85f, 0.85f, 0.82f},
                            kWest, -1, BuildingStyle::Tower});

  city.graph.addPlace({"crash_field", lift(crash), 0.0f, {kCrashPatch, 0.0f, kCrashPatch}});
  city.graph.addPlace({"airstrip", lift(city.runway.centre(), kRoadHeight), 0.0f, {c.runwaySize.x, 0.0f, c.runwaySize.y}});
  city.graph.addPlace({"field_entrance", end.position, 90.0f, {end.halfSize.x * 2, 0.0f, end.halfSize.y * 2}});
}

}  // namespace content::layout
