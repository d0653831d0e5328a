// The chase camera never looks out from inside the player's own car: whatever walls, buildings
// or overhangs crowd the car, the lens keeps outside its body, roof and light bar.
#include <cmath>
#include <ostream>
#include <tuple>
#include <vector>

#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "engine/render/Camera.h"
#include "game/car/VehicleCamera.h"
#include "game/car/WallClipDetect.h"

namespace {

using engine::Key;
using engine::Vec3;

// A box wall, in the car's frame (the car stands at the origin facing +z).
struct Wall {
  Vec3 centre, size;
  float yaw = 0;
};

struct Crowding {
  const char* name;
  std::vector<Wall> walls;
  Key drive = Key::Count;  // a key held through the test, if any
  Key turn = Key::Count;
};
void PrintTo(const Crowding& c, std::ostream* os) { *os << c.name; }

// The car's body with the light bar on its roof, and the room a lens needs round it (its near
// plane), in the car's own frame.
bool insideTheCar(Vec3 local) {
  constexpr float kRoom = 0.3f;
  constexpr float kHalfWidth = 0.93f, kHalfLength = 2.3f, kTop = 1.6f;
  return std::abs(local.x) < kHalfWidth + kRoom && std::abs(local.z) < kHalfLength + kRoom && local.y < kTop + kRoom;
}

// The walls either plain or on the layer the camera's wall check casts against.
struct CameraClearance : CarFixture, ::testing::WithParamInterface<std::tuple<Crowding, int>> {};

TEST_P(CameraClearance, TheLensStaysOutsideTheCar) {
  const auto& [c, layer] = GetParam();
  ground("street", {200, 1, 200});
  game::VehicleControl& car = policeCar({0, 0.05f, 0});
  build([&](engine::Scene& s) {
    for (const Wall& w : c.walls) {
      auto& o = s.createObject("Wall");
      o.setLayer(layer);
      o.transform().setPositionAndRotation(w.centre, engine::quatFromEuler({0, w.yaw, 0}));
      o.addComponent<engine::BoxCollider>().setSize(w.size);
    }
    return 0;
  });
  auto& camera = build([](engine::Scene& s) -> game::VehicleCamera& { return content::buildChaseCamera(s); });
  seconds(1.2);  // the camera finds the car after a second
  if (c.drive != Key::Count) input.setKey(c.drive, true);
  if (c.turn != Key::Count) input.setKey(c.turn, true);
  int inside = 0;
  Vec3 worst{0.0f};
  for (int i = 0; i < 200; ++i) {
    step();
    const Vec3 local = car.transform().inverseTransformPoint(camera._camera->transform().position());
    if (insideTheCar(local)) {
      ++inside;
      worst = local;
    }
  }
  EXPECT_EQ(inside, 0) << "frames with the lens in the car, the last at (" << worst.x << ", " << worst.y << ", "
                       << worst.z << ") in the car's frame";
}

INSTANTIATE_TEST_SUITE_P(
    Places, CameraClearance,
    ::testing::Combine(::testing::Values(
        Crowding{"BuildingJustBehind", {{{0, 10, -3.3f}, {30, 20, 1}}}},
        Crowding{"BuildingBehindAtAnAngle", {{{-2, 10, -3.5f}, {30, 20, 1}, 35}}},
        Crowding{"AlleyEnd", {{{0, 10, -3.2f}, {6, 20, 1}}, {{-2.1f, 10, 0}, {1, 20, 12}}, {{2.1f, 10, 0}, {1, 20, 12}}}},
        Crowding{"UnderACanopy", {{{0, 3.4f, -4}, {8, 0.4f, 14}}, {{0, 1.5f, -7}, {8, 3, 1}}}},
        Crowding{"TurningInACorner", {{{0, 10, -3.3f}, {30, 20, 1}}, {{-3, 10, 0}, {1, 20, 30}}}, Key::Down, Key::Left},
        Crowding{"BackingIntoABuilding", {{{0, 10, -5}, {30, 20, 1}}}, Key::Down}),
                       ::testing::Values(0, game::WallClipDetect::kWallLayer)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 0 ? "Plain" : "WallLayer");
    });

}  // namespace
