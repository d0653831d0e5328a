/*
 * Assembles a motorbike in two stages: a static body is merged into one mesh from rods, blocks and
 * slabs, then buildMissionVehicle makes a vehicle of it, which gains a balance component, slimmer
 * wheels and a seated figure. The mesh holds no wheels; those are child models found by name
 * afterwards. Mesh and vehicle setup share the wheel constants, so change sizes there.
 */
#include "content/missions/Motorbike.h"

#include <vector>

#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/Person.h"
#include "game/missions/RiderBalance.h"

namespace content {

using engine::Color;
using engine::Vec3;
using parts::block;
using parts::rod;

namespace {

constexpr float kWheelRadius = 0.32f;
constexpr float kWheelBase = 1.45f;
constexpr float kSeatHeight = 0.82f;
constexpr float kTyreSlim = 0.55f;  // of a car tyre's width

const Color kPaint{0.85f, 0.12f, 0.1f, 1};
const Color kFrame{0.15f, 0.15f, 0.17f, 1};
const Color kChrome{0.75f, 0.77f, 0.8f, 1};
const Color kSeat{0.06f, 0.06f, 0.06f, 1};

std::shared_ptr<const engine::Mesh> bikeMesh() {
  // The axles sit one wheel radius up, so the ground is y = 0, and at z = 0.725 and -0.725, half
  // the 1.45 wheelbase each way.
  const float y = kWheelRadius, f = kWheelBase / 2;
  std::vector<engine::meshes::MeshPart> p;
  // Forks from the axle up to the steering head, handlebar across the top.
  for (float x : {-0.09f, 0.09f}) p.push_back(rod({x, y, f}, {x, 0.98f, f - 0.28f}, 0.028f, kChrome));
  p.push_back(rod({-0.36f, 1.08f, f - 0.34f}, {0.36f, 1.08f, f - 0.34f}, 0.02f, kFrame));
  p.push_back(rod({0, 0.98f, f - 0.28f}, {0, 1.08f, f - 0.34f}, 0.03f, kFrame));
  p.push_back(parts::ball({0, 0.92f, f - 0.18f}, 0.1f, {1.0f, 0.96f, 0.8f, 1}));  // headlamp
  // Frame, engine, tank and seat.
  p.push_back(rod({0, 0.95f, f - 0.3f}, {0, 0.5f, -0.15f}, 0.04f, kFrame));
  // Starts where the rod above ends; that shared joint lies inside the engine block, so move both
  // ends together.
  p.push_back(rod({0, 0.5f, -0.15f}, {0, y, -f}, 0.035f, kFrame));
  p.push_back(block({-0.17f, 0.3f, -0.25f}, {0.17f, 0.6f, 0.25f}, {0.25f, 0.25f, 0.27f, 1}));
  p.push_back(parts::slab({0, 0.84f, 0.2f}, {0.32f, 0.24f, 0.55f}, kPaint, {-12, 0, 0}));
  p.push_back(block({-0.15f, kSeatHeight - 0.08f, -0.55f}, {0.15f, kSeatHeight, -0.05f}, kSeat));
  p.push_back(parts::slab({0, 0.78f, -0.72f}, {0.24f, 0.12f, 0.42f}, kPaint, {10, 0, 0}));  // tail
  p.push_back(block({-0.06f, 0.7f, -0.95f}, {0.06f, 0.76f, -0.92f}, {0.9f, 0.05f, 0.05f, 1}));  // tail lamp
  // Exhaust along the right side, mudguard over the front wheel.
  p.push_back(rod({0.2f, 0.32f, 0.1f}, {0.22f, 0.42f, -0.85f}, 0.05f, kChrome));
  p.push_back(parts::slab({0, y + kWheelRadius + 0.06f, f}, {0.16f, 0.04f, 0.5f}, kPaint));
  return engine::meshes::combine(p);
}

}  // namespace

engine::SceneObject& buildMotorbike(engine::Scene& scene, const std::string& tag) {
  auto& bike = buildMissionVehicle(scene, {.name = "Motorbike",
                                          .build = {2.1f, 0.7f, kWheelBase, 0.0f, kWheelRadius, 260, 1.2f},
                                          .body = bikeMesh(),
                                          .tag = tag,
                                          .targetSpeed = 45});
  bike.addComponent<game::RiderBalance>();
  // Only x, the tyre's width, shrinks; y and z stay 1 to keep the wheel round. A model that isn't
  // found is skipped.
  for (const char* wheel : {"WheelModelF", "WheelModelB"})
    if (engine::SceneObject* model = bike.findChild(wheel)) model->transform().setLocalScale({kTyreSlim, 1, 1});
  auto& rider = buildPerson(scene, &bike, "Rider", riderLook(), Pose::Riding);
  // A riding figure's origin is its seat, so this follows kSeatHeight: 0.87 up, near the middle of
  // the seat's length.
  rider.transform().setLocalPosition({0, kSeatHeight + 0.05f, -0.32f});
  return bike;
}

}  // namespace content
