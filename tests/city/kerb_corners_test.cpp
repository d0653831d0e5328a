// The town's crossings have kerbs that curve round their corners: the roadway, the pavement
// and the lanes' turns all follow the one curve, and nothing stands on the roadway it adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CityTestSupport.h"
#include "content/city/CityMeshes.h"
#include "content/city/KerbCorners.h"
#include "content/traffic/CityRoutePlanner.h"

namespace {

using content::City;
using content::KerbCorner;
using engine::Vec2;
using engine::Vec3;

// Flat triangles, for asking what covers a point.
struct Cover {
  struct Tri {
    Vec2 a, b, c;
    float y;
  };
  std::vector<Tri> tris;
  Cover(const std::vector<Vec3>& v, const std::vector<std::uint32_t>& idx) {
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vec3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
      if (std::abs(glm::cross(b - a, c - a).y) <= 1e-6f || a.y != b.y || b.y != c.y) continue;  // walls
      tris.push_back({content::flat(a), content::flat(b), content::flat(c), a.y});
    }
  }
  // The height of the highest face over p, or -1 where nothing covers it.
  float heightAt(Vec2 p) const {
    auto side = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    float best = -1;
    for (const Tri& t : tris) {
      const float d1 = side(p, t.a, t.b), d2 = side(p, t.b, t.c), d3 = side(p, t.c, t.a);
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) best = std::max(best, t.y);
    }
    return best;
  }
};

// The corners of the four-way crossings of plain streets, where every turn is a street corner.
std::vector<KerbCorner> streetCrossingCorners(const City& city) {
  std::vector<KerbCorner> out;
  for (const content::Junction& j : city.junctions)
    if (std::count(j.roadSides.begin(), j.roadSides.end(), true) == 4 && j.halfSize.x == city.config.laneWidth &&
        j.halfSize.y == city.config.laneWidth)
      for (const KerbCorner& c : content::kerbCorners(j)) out.push_back(c);
  return out;
}

TEST(KerbCorners, EveryCornerOfAFourWayCrossingCurvesAtTheTownsRadius) {
  const City& city = shippedCity();
  const auto corners = streetCrossingCorners(city);
  ASSERT_GT(corners.size(), 40u);
  for (const KerbCorner& c : corners) EXPECT_FLOAT_EQ(c.radius, city.config.kerbRadius);
  // The country road has no pavement: its corners keep square.
  for (const content::Junction& j : city.junctions)
    if (!j.pavement) {
      EXPECT_TRUE(content::kerbCorners(j).empty());
    }
}

// Just inside the curve is road, at road height, and no pavement; just outside it is pavement
// at the kerb's height, and no road: the pavement (and so its collider) and the driveable
// surface (the road's collider and the navigation mesh's input) meet on the curve.
TEST(KerbCorners, RoadwayAndPavementMeetOnTheCurve) {
  const City& city = shippedCity();
  const content::TriangleSoup road = city.driveableSurface();
  const Cover roadCover(road.vertices, road.indices);
  const content::GeometryBuffer pavements = content::citymesh::pavements(city);
  const Cover pavementCover(pavements.positions(), pavements.indices());
  const float kerbTop = content::kRoadHeight + city.config.kerbHeight;
  const auto corners = streetCrossingCorners(city);
  for (std::size_t n = 0; n < corners.size(); n += 7) {
    const KerbCorner& c = corners[n];
    for (const Vec2 p : c.curve()) {
      const Vec2 out = glm::normalize(c.centre() - p);
      const Vec2 onRoad = p - out * 0.25f, onPavement = p + out * 0.25f;
      EXPECT_FLOAT_EQ(roadCover.heightAt(onRoad), content::kRoadHeight) << onRoad.x << ", " << onRoad.y;
      EXPECT_LT(pavementCover.heightAt(onRoad), 0.0f) << onRoad.x << ", " << onRoad.y;
      EXPECT_LT(roadCover.heightAt(onPavement), 0.0f) << onPavement.x << ", " << onPavement.y;
      EXPECT_FLOAT_EQ(pavementCover.heightAt(onPavement), kerbTop) << onPavement.x << ", " << onPavement.y;
    }
    // The pavement still runs the whole way round to the building line's corner.
    const Vec2 buildingCorner = c.point + (c.outA + c.outB) * (city.config.pavementWidth - 0.2f);
    EXPECT_FLOAT_EQ(pavementCover.heightAt(buildingCorner), kerbTop);
  }
}

// Lamp posts and trunks stand back from the kerb, straight or curved.
TEST(KerbCorners, NoLampOrTreeStandsOnTheRoadwayACurveAdds) {
  const City& city = shippedCity();
  constexpr float kRoom = 0.3f;  // m from the kerb to a post's middle
  std::vector<Vec2> posts;
  for (const content::Lamp& l : city.lamps) posts.push_back(content::flat(l.position));
  for (const content::Tree& t : city.trees) posts.push_back(content::flat(t.position));
  for (const Vec2 p : posts) {
    EXPECT_GT(distanceOffCarriageway(city, content::lift(p)), kRoom) << p.x << ", " << p.y;
    for (const content::Junction& j : city.junctions)
      for (const KerbCorner& c : content::kerbCorners(j)) {
        const float u = glm::dot(p - c.point, c.outA), v = glm::dot(p - c.point, c.outB);
        if (u >= 0 && v >= 0 && u <= c.radius && v <= c.radius) {
          EXPECT_GT(c.radius - glm::length(p - c.centre()), kRoom) << p.x << ", " << p.y;
        }
      }
  }
}

// A car's route turning right at a street crossing runs round the kerb's curve half a lane out
// from it, never over the middle of either street.
TEST(KerbCorners, RightTurnRoutesRunRoundTheCurveInLane) {
  const auto city = std::make_shared<const City>(shippedCity());
  const content::CityRoutePlanner planner(city);
  const float lane = city->config.laneWidth, half = city->config.laneWidth;  // one lane each way
  int turns = 0;
  for (const KerbCorner& c : streetCrossingCorners(*city)) {
    // Right-hand traffic: the lane beside this kerb on the first street runs into the crossing,
    // the one beside it on the second street out of it.
    const Vec2 from = c.point + c.outA * 30.0f - c.outB * (lane * 0.5f);
    const Vec2 to = c.point + c.outB * 30.0f - c.outA * (lane * 0.5f);
    const auto route = planner.route(content::lift(from), content::lift(to));
    ASSERT_FALSE(route.empty());
    ++turns;
    for (const game::RoutePoint& p : route) {
      const Vec2 q = content::flat(p.position);
      const float u = glm::dot(q - c.point, c.outA), v = glm::dot(q - c.point, c.outB);
      EXPECT_GT(u, -half + 0.5f) << q.x << ", " << q.y;
      EXPECT_GT(v, -half + 0.5f) << q.x << ", " << q.y;
      if (u < c.radius && v < c.radius) {
        EXPECT_NEAR(glm::length(q - c.centre()), content::laneTurnRadius(city->config), 0.6f) << q.x << ", " << q.y;
      }
    }
  }
  EXPECT_GT(turns, 40);
}

}  // namespace
