#include "content/level/LevelScenery.h"

#include <cmath>
#include <vector>

#include "content/car/CarMeshes.h"
#include "content/city/City.h"
#include "content/city/Polyline.h"
#include "content/missions/MeshParts.h"
#include "engine/physics/BoxCollider.h"

namespace content {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;
using parts::slab;

namespace {

constexpr Color kConeOrange{1.0f, 0.45f, 0.05f, 1};
constexpr Color kBarrierWhite{0.95f, 0.95f, 0.95f, 1};
constexpr Color kBarrierRed{0.85f, 0.1f, 0.1f, 1};
constexpr Color kLegGrey{0.3f, 0.3f, 0.32f, 1};
constexpr Color kPatrolBlue{0.1f, 0.15f, 0.35f, 1};
constexpr Color kPatrolWhite{0.85f, 0.88f, 0.92f, 1};
constexpr Color kTyre{0.07f, 0.07f, 0.08f, 1};
constexpr Color kGlass{0.12f, 0.16f, 0.22f, 1};
constexpr Color kParkedColours[] = {{0.75f, 0.12f, 0.1f, 1}, {0.85f, 0.85f, 0.82f, 1}, {0.12f, 0.3f, 0.55f, 1},
                                    {0.2f, 0.2f, 0.22f, 1},  {0.55f, 0.57f, 0.6f, 1},  {0.15f, 0.42f, 0.25f, 1},
                                    {0.85f, 0.68f, 0.2f, 1}};
constexpr float kLotReach = 30.0f;  // the bays of the lot round a level's bay
constexpr float kCarHalf[3] = {0.95f, 0.8f, 2.3f};
constexpr float kRoadBlockCarOffset = 5.2f;  // from the road's middle: at the kerbs

// Parts in the prop object's own frame, collected into one mesh.
class Kit {
 public:
  void box(Vec3 at, Vec3 size, Color color, float turn = 0) { parts_.push_back(slab(at, size, color, {0, turn, 0})); }
  void cone(Vec3 at) {
    static const auto shape = engine::meshes::cone(0.28f, 0.8f, 10);
    parts_.push_back({shape, engine::meshes::place(at + Vec3(0, 0.42f, 0)), kConeOrange});
    box(at + Vec3(0, 0.03f, 0), {0.5f, 0.06f, 0.5f}, kConeOrange);
  }
  void barrier(Vec3 at, float turn = 0) {
    const auto along = [&](float u, float y) { return at + Vec3(u * std::cos(glm::radians(turn)), y, -u * std::sin(glm::radians(turn))); };
    box(along(0, 0.9f), {6, 0.35f, 0.2f}, kBarrierWhite, turn);
    for (float u : {-2.0f, 0.0f, 2.0f}) box(along(u, 0.9f), {0.9f, 0.36f, 0.22f}, kBarrierRed, turn);
    for (float u : {-2.6f, 2.6f}) box(along(u, 0.45f), {0.2f, 0.9f, 0.2f}, kLegGrey, turn);
  }
  // A car's shape on its wheels, nose along +z of `turn`.
  void car(Vec3 at, float turn, Color body, bool lightBar) {
    const float r = glm::radians(turn);
    const auto in = [&](float x, float y, float z) { return at + Vec3(x * std::cos(r) + z * std::sin(r), y, -x * std::sin(r) + z * std::cos(r)); };
    box(in(0, 0.72f, 0), {1.9f, 0.75f, 4.5f}, body, turn);
    box(in(0, 1.35f, -0.25f), {1.7f, 0.55f, 2.4f}, lightBar ? kPatrolWhite : kGlass, turn);
    for (float x : {-0.85f, 0.85f})
      for (float z : {-1.45f, 1.45f}) box(in(x, 0.33f, z), {0.3f, 0.66f, 0.66f}, kTyre, turn);
    if (!lightBar) return;
    box(in(-0.4f, 1.72f, -0.25f), {0.6f, 0.18f, 0.3f}, kBarrierRed, turn);
    box(in(0.4f, 1.72f, -0.25f), {0.6f, 0.18f, 0.3f}, {0.1f, 0.3f, 1, 1}, turn);
  }
  void draw(engine::SceneObject& o) const { drawCarPart(o, engine::meshes::combine(parts_)); }

 private:
  std::vector<MeshPart> parts_;
};

void solid(engine::SceneObject& o, Vec3 centre, Vec3 size) {
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setCenter(centre);
  box.setSize(size);
}

// A road block that was broken through: two patrol cars angled in at the kerbs, their light
// bars on, the barrier between them knocked aside in two pieces and cones strewn before them.
// The middle of the road is open, so traffic and the chase still pass; the cars stand solid.
void roadBlock(engine::SceneObject& o, const City& city, Vec3 at) {
  float across = 90;
  if (const auto lane = city.graph.nearestLane(at)) {
    const auto& points = city.graph.lanes()[lane->lane].points;
    across = polyline::yawOf(polyline::directionAt(points, lane->along)) + 90.0f;
  }
  o.transform().setPositionAndRotation(at, engine::quatFromEuler({0, across, 0}));
  Kit kit;
  for (float x : {-kRoadBlockCarOffset, kRoadBlockCarOffset}) kit.car({x, 0, 0}, x < 0 ? 20.0f : -160.0f, kPatrolBlue, true);
  kit.barrier({-2.6f, 0, -3.0f}, 25);
  kit.barrier({2.8f, 0, -2.2f}, -35);
  for (const Vec3 c : {Vec3(-3.6f, 0, -6.5f), Vec3(-1.2f, 0, -8.0f), Vec3(1.4f, 0, -7.2f), Vec3(3.8f, 0, -6.0f)}) kit.cone(c);
  kit.draw(o);
  for (float x : {-kRoadBlockCarOffset, kRoadBlockCarOffset}) solid(o, {x, 0.9f, 0}, {2.4f, 1.8f, 4.6f});
}

// Every other bay of the lot round the level's bay taken by a parked car.
void parkedCars(engine::SceneObject& o, const City& city, const LevelDefinition& level, Vec3 near) {
  const Vec3 free = level.hasBay ? level.bay.position : near;
  Kit kit;
  int n = 0;
  for (const ParkingBay& bay : city.bays) {
    if (glm::length(bay.position - near) > kLotReach || glm::length(bay.position - free) < 1.0f) continue;
    kit.car(bay.position, bay.yaw, kParkedColours[n++ % 7], false);
    const float r = glm::radians(bay.yaw);
    const float hx = std::abs(kCarHalf[0] * std::cos(r)) + std::abs(kCarHalf[2] * std::sin(r));
    const float hz = std::abs(kCarHalf[0] * std::sin(r)) + std::abs(kCarHalf[2] * std::cos(r));
    solid(o, bay.position + Vec3(0, kCarHalf[1], 0), {hx * 2, kCarHalf[1] * 2, hz * 2});
  }
  kit.draw(o);
}

// Cones at the bay's mouth and a barrier across its back, all on the lot.
void bayCones(engine::SceneObject& o, const LevelPoint& bay) {
  o.transform().setPositionAndRotation(bay.position, engine::quatFromEuler({0, bay.yaw, 0}));
  Kit kit;
  for (float x : {-1.7f, 1.7f}) kit.cone({x, 0, -3.3f});
  kit.barrier({0, 0, 2.4f}, 0);
  kit.draw(o);
}

}  // namespace

bool standsAllLevel(const std::string& kind) { return kind == "roadblock" || kind == "parkedcars" || kind == "baycones"; }

void buildLevelActor(engine::SceneObject& parent, const City& city, const LevelActor& a, const LevelDefinition& level) {
  auto& o = parent.createChild(a.kind);
  o.transform().setPosition(a.at.position);
  if (a.kind == "roadblock") return roadBlock(o, city, a.at.position);
  if (a.kind == "parkedcars") {
    o.transform().setPosition({0, 0, 0});
    return parkedCars(o, city, level, a.at.position);
  }
  if (a.kind == "baycones") return bayCones(o, a.at);
  Kit kit;
  if (a.kind == "cones") {
    for (int i = 0; i < 5; ++i) kit.cone({float(i) * 1.6f - 3.2f, 0, 0});
  } else if (a.kind == "barrier") {
    kit.barrier({0, 0, 0});
  } else {  // patrolcar: parked with its light bar lit
    kit.car({0, 0, 0}, 0, kPatrolBlue, true);
  }
  kit.draw(o);
}

}  // namespace content
