#include <string>

#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "content/car/DrivingHud.h"
#include "engine/ui/Button.h"
#include "game/car/PoliceLights.h"
#include "game/car/VehicleCamera.h"
#include "game/car/WallClipDetect.h"

namespace {

using engine::Key;
using game::VehicleCamera;
using game::VehicleControl;

struct DrivingControlsTest : CarFixture {
  VehicleControl* car = nullptr;
  VehicleCamera* camera = nullptr;
  engine::SceneObject* canvas = nullptr;

  void SetUp() override {
    CarFixture::SetUp();
    ground();
    car = &policeCar();
    camera = &build([](engine::Scene& s) -> VehicleCamera& { return content::buildChaseCamera(s); });
    build([&](engine::Scene& s) {
      camera->CarUI = content::buildDrivingHud(s).carUI;
      return 0;
    });
    canvas = engine.scenes().find("CarControllerCanvas");
    step();
  }
  // Pedals and steering come in a set for each hand; the right-handed one is shown by default.
  engine::Button& control(const char* name) {
    engine::SceneObject* button = canvas->findChild(name);
    if (!button) button = canvas->findChild(std::string("RightHanded/") + name);
    return *button->getComponent<engine::Button>();
  }
  void key(Key k, bool down, int steps = 20) {
    input.setKey(k, down);
    step(steps);
  }
};

TEST_F(DrivingControlsTest, KeyboardDrivesThroughTheCameraOperations) {
  key(Key::Up, true);
  EXPECT_GT(car->accelFwd, 0.5f);
  EXPECT_EQ(car->accelBack, 0);
  key(Key::Up, false, 40);
  EXPECT_EQ(car->accelFwd, 0);
  key(Key::S, true);
  EXPECT_LT(car->accelBack, -0.5f) << "the back pedal passes a negative amount";
  key(Key::S, false, 40);
  key(Key::Right, true);
  EXPECT_GT(car->steerAmount, 0.5f);
  key(Key::Right, false, 40);
  EXPECT_EQ(car->steerAmount, 0);
  key(Key::Space, true, 1);
  EXPECT_TRUE(car->brake);
  key(Key::Space, false, 1);
  EXPECT_FALSE(car->brake);
  key(Key::LeftShift, true, 1);
  EXPECT_TRUE(car->shift);
  key(Key::LeftShift, false, 1);
  EXPECT_FALSE(car->shift);
}

TEST_F(DrivingControlsTest, GamepadDrivesTheSameWay) {
  input.setGamepadConnected(true);
  input.setGamepadAxis(engine::GamepadAxis::TriggerRight, 1);
  input.setGamepadAxis(engine::GamepadAxis::LeftX, -1);
  input.setGamepadButton(engine::GamepadButton::B, true);
  step(20);
  EXPECT_GT(car->accelFwd, 0.5f);
  EXPECT_LT(car->steerAmount, -0.5f);
  EXPECT_TRUE(car->brake);
}

TEST_F(DrivingControlsTest, IdleKeyboardLeavesTheOnScreenControlsInCharge) {
  ASSERT_FALSE(ui.press(control("AccelPedal")));
  step(30);
  EXPECT_EQ(car->accelFwd, 1);
  ASSERT_FALSE(ui.release(control("AccelPedal")));
  EXPECT_EQ(car->accelFwd, 0);
}

TEST_F(DrivingControlsTest, PedalsAndButtonsPressAndRelease) {
  struct Case {
    const char* name;
    std::function<bool()> pressed;
  };
  const Case cases[] = {
      {"AccelPedal", [&] { return car->accelFwd == 1; }},
      {"BrakePedal", [&] { return car->accelBack == -1; }},
      {"SteerLeft", [&] { return car->steerAmount == -1; }},
      {"SteerRight", [&] { return car->steerAmount == 1; }},
      {"HandBrake", [&] { return car->brake; }},
      {"Boost", [&] { return car->shift; }},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(ui.press(control(c.name))) << c.name;
    EXPECT_TRUE(c.pressed()) << c.name;
    ASSERT_FALSE(ui.release(control(c.name))) << c.name;
    EXPECT_FALSE(c.pressed()) << c.name;
  }
}

TEST_F(DrivingControlsTest, AcceleratorPedalMovesTheCar) {
  ASSERT_FALSE(ui.press(control("AccelPedal")));
  seconds(2);
  EXPECT_GT(car->speed, 30);
  EXPECT_GT(car->transform().position().z, 5);
}

TEST_F(DrivingControlsTest, CameraResetAndSirenButtonsReachTheCamera) {
  seconds(1.1);
  ASSERT_FALSE(ui.tap(control("CameraButton")));
  EXPECT_EQ(camera->Switch, 1);
  ASSERT_FALSE(ui.tap(control("ResetButton")));
  EXPECT_EQ(std::count(loggedEvents().begin(), loggedEvents().end(), "User_clicked_RespawnBtn_On_GamePlay"), 1);
  ASSERT_FALSE(ui.tap(control("SirenButton")));
  ASSERT_FALSE(ui.tap(control("SirenButton")));
  EXPECT_FALSE(car->object().getComponent<game::PoliceLights>()->activeLight);
}

struct WallClipTest : CarFixture {
  game::WallClipDetect* clip = nullptr;
  engine::SceneObject* lens = nullptr;
  void rig() {
    clip = &build([&](engine::Scene& s) -> game::WallClipDetect& {
      auto& r = s.createObject("Rig");
      lens = &r.createChild("Camera");
      auto& c = r.addComponent<game::WallClipDetect>();
      c.vehCamera = *lens;
      return c;
    });
  }
  engine::SceneObject& wall(float z, int layer) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& w = s.createObject("Wall");
      w.setLayer(layer);
      w.transform().setPosition({0, 0, z});
      w.addComponent<engine::BoxCollider>().setSize({10, 10, 1});
      return w;
    });
  }
};

TEST_F(WallClipTest, WallBehindPullsTheCameraForwardUntilItIsClear) {
  auto& w = wall(-2.5f, game::WallClipDetect::kWallLayer);  // near face 2 m behind the camera
  rig();
  step(60);
  ASSERT_TRUE(clip->hit);
  const float z = lens->transform().localPosition().z;
  // It would come 4.5 m from the wall (2.5 m forward); it comes as far as it may.
  EXPECT_NEAR(z, clip->maxPull, 0.05f);
  engine.destroy(w);
  step(2);
  EXPECT_EQ(lens->transform().localPosition(), engine::Vec3(0.0f)) << "back in place once nothing is behind";
}

TEST_F(WallClipTest, OnlyTheWallLayerCounts) {
  wall(-2.5f, 0);
  rig();
  step(10);
  EXPECT_FALSE(clip->hit);
  EXPECT_EQ(lens->transform().localPosition(), engine::Vec3(0.0f));
}

}  // namespace
