/*
 * Drives the player's car by keyboard, gamepad and on-screen buttons, and reads the outcome from
 * the fields of VehicleControl and VehicleCamera. The main fixture builds ground, car, chase
 * camera and HUD canvas; input then passes through the camera's operations to the car as frames
 * are stepped. Keys, buttons and axes stay as set until a test changes them, so tests release one
 * control before trying the next. The last tests use a bare rig with no car to check how a wall
 * behind the camera pulls it forward.
 */
#include <string>

#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "content/car/DrivingHud.h"
#include "engine/ui/Button.h"
#include "engine/ui/Opacity.h"
#include "game/car/CarDrivingInput.h"
#include "game/car/ControlBindings.h"
#include "game/hud/TouchControlsFade.h"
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

  // The order matters: the HUD is attached to the camera, so the camera must exist first, and the
  // canvas can be looked up only once the HUD is built. The closing step runs one frame on the
  // finished scene before a test touches it.
  void SetUp() override {
    CarFixture::SetUp();
    ground();
    car = &policeCar();
    camera = &build([](engine::Scene& s) -> VehicleCamera& { return content::buildChaseCamera(s); });
    build([&](engine::Scene& s) {
      content::attachDrivingHud(*camera, content::buildDrivingHud(s));
      return 0;
    });
    canvas = engine.scenes().find("CarControllerCanvas");
    step();
  }
  // Pedals and steering come in a set for each hand; the right-handed one is shown by default.
  engine::Button& control(const char* name) {
    // A control directly under the canvas, or at a path given in full, is found first; pedals and
    // steering are then looked for in the right-handed set. The name must exist in one of the two
    // places.
    engine::SceneObject* button = canvas->findChild(name);
    if (!button) button = canvas->findChild(std::string("RightHanded/") + name);
    return *button->getComponent<engine::Button>();
  }
  // Leaves the key as set after the steps have run, so a press needs its own release call. The
  // default 20 steps are 0.4 s, time for a pedal or steering amount to build up; releases that
  // expect an exact zero ask for 40.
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
  // Handbrake and boost are plain on or off, so a single step is enough to carry them over.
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
  // Press, release and tap return a value that tests false when the action went through, hence
  // ASSERT_FALSE.
  ASSERT_FALSE(ui.press(control("AccelPedal")));
  // Thirty frames with no key held must not overwrite the pedal's 1 with the keyboard's zero. The
  // release then clears it at once, with no step in between.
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
  // On-screen controls give their full amount immediately, so exact values are compared with no
  // frame stepped between press and check, unlike the keys, which are given time to build up.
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
  // The camera takes a second to find the car, so the buttons are tried only after that.
  seconds(1.1);
  ASSERT_FALSE(ui.tap(control("CameraButton")));
  EXPECT_EQ(camera->Switch, 1);
  ASSERT_FALSE(ui.tap(control("ResetButton")));
  // The reset is recognised by its logged event, which must appear exactly once per tap.
  EXPECT_EQ(std::count(loggedEvents().begin(), loggedEvents().end(), "User_clicked_RespawnBtn_On_GamePlay"), 1);
  ASSERT_FALSE(ui.tap(control("SirenButton")));
  ASSERT_FALSE(ui.tap(control("SirenButton")));
  EXPECT_FALSE(car->object().getComponent<game::PoliceLights>()->activeLight);
}

// A rebinding made in the controls panel is stored; the next play scene binds it as its driving
// input comes up, and the car drives with the new key and no longer with the old one.
TEST_F(DrivingControlsTest, AnAccelerateKeyRemappedInTheStoreDrivesTheCar) {
  game::ControlBindings bindings = game::ControlBindings::load(engine.settings());
  // Accelerate starts with Up in this slot and W in the other. Replacing this slot drops Up and
  // leaves W working, as the end of the test checks.
  bindings.bindKey(game::DrivingAction::Accelerate, game::BindingSlot::Key, Key::I);
  bindings.save(engine.settings(), game::DrivingAction::Accelerate);
  auto* keys = camera->object().getComponent<game::CarDrivingInput>();
  // Switching the component off and on makes it read the stored bindings again, as it would in the
  // next play scene. Saving alone does not reach the bindings it already holds.
  keys->setEnabled(false);
  keys->setEnabled(true);

  key(Key::Up, true);
  EXPECT_EQ(car->accelFwd, 0) << "Up is no longer bound";
  key(Key::Up, false);
  // A hundred steps are 2 s, long enough for the car itself to gather speed and not just for the
  // pedal amount to rise.
  key(Key::I, true, 100);
  EXPECT_GT(car->accelFwd, 0.5f);
  EXPECT_GT(car->speed, 10);
  key(Key::I, false, 40);
  EXPECT_EQ(car->accelFwd, 0);
  key(Key::W, true);
  EXPECT_GT(car->accelFwd, 0.5f) << "the other key is kept";
}

// The siren, camera and reset keys do what their buttons do, and only while the buttons are up.
TEST_F(DrivingControlsTest, SirenCameraAndResetKeysActOnlyWhileTheControlsAreUp) {
  seconds(1.1);
  const int switched = camera->PLValue;
  // One step down and one step up per key, so that each press is a new one and is seen by a frame.
  key(Key::L, true, 1);
  key(Key::L, false, 1);
  EXPECT_NE(camera->PLValue, switched);
  key(Key::C, true, 1);
  key(Key::C, false, 1);
  EXPECT_EQ(camera->Switch, 1);
  key(Key::R, true, 1);
  key(Key::R, false, 1);
  EXPECT_EQ(std::count(loggedEvents().begin(), loggedEvents().end(), "User_clicked_RespawnBtn_On_GamePlay"), 1);

  // With the canvas down, the same L and C presses must leave Switch at 1 and PLValue still
  // different from its starting value.
  canvas->setActive(false);  // a cutscene or a panel
  key(Key::L, true, 1);
  key(Key::L, false, 1);
  key(Key::C, true, 1);
  key(Key::C, false, 1);
  EXPECT_NE(camera->PLValue, switched);
  EXPECT_EQ(camera->Switch, 1);
}

// The on-screen controls fade out at a key press and come back at a tap, which still drives; the
// HUD read-outs stay, and the scene's own hiding of the canvas is left alone.
TEST_F(DrivingControlsTest, OnScreenControlsFadeOutForKeysAndComeBackAtATap) {
  auto* fade = canvas->getComponent<game::TouchControlsFade>();
  ASSERT_NE(fade, nullptr);
  auto alpha = [&](const char* name) { return control(name).object().getComponent<engine::Opacity>()->alpha(); };
  // Looks the path up among those the UI reports as visible. A control faded to alpha 0 drops out
  // of that list although it can still be pressed, so the test checks fading, visibility and
  // pressing separately.
  auto visible = [&](const std::string& path) {
    const auto paths = ui.visiblePaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  EXPECT_TRUE(visible("CarControllerCanvas/RightHanded/AccelPedal"));
  key(Key::Up, true, 30);
  EXPECT_FALSE(fade->shown());
  for (const char* name : {"AccelPedal", "SteerLeft", "HandBrake", "Boost", "SirenButton"}) EXPECT_EQ(alpha(name), 0) << name;
  EXPECT_FALSE(visible("CarControllerCanvas/RightHanded/AccelPedal"));
  EXPECT_TRUE(visible("CarControllerCanvas/Speed")) << "the HUD stays";
  // The key is let go and given time to reach zero, so the full throttle checked next can come
  // only from the pedal.
  key(Key::Up, false, 40);

  ASSERT_FALSE(ui.press(control("AccelPedal"))) << "a faded pedal still takes the press";
  EXPECT_EQ(car->accelFwd, 1);
  step(30);
  EXPECT_TRUE(fade->shown());
  EXPECT_EQ(alpha("AccelPedal"), 1);
  ASSERT_FALSE(ui.release(control("AccelPedal")));

  input.setGamepadConnected(true);
  // This button stays held to the end of the test, so the last check also shows that a held button
  // does not keep the controls faded once the mouse moves.
  input.setGamepadButton(engine::GamepadButton::B, true);
  step(30);
  EXPECT_FALSE(fade->shown()) << "a gamepad press fades them too";
  canvas->setActive(false);
  input.addMouseDelta({40, 0});
  step(30);
  EXPECT_FALSE(canvas->activeSelf()) << "only the scene brings the canvas back";
  canvas->setActive(true);
  step(30);
  EXPECT_EQ(alpha("AccelPedal"), 0) << "a mouse move while the canvas was down is not seen";
  input.addMouseDelta({40, 0});
  step(30);
  EXPECT_EQ(alpha("AccelPedal"), 1) << "moving the mouse brings them back";
}

// A rig object with a child as the camera, and walls placed behind it. The rig stands at the
// origin, so the child's local z is the distance it has been pulled forward.
struct WallClipTest : CarFixture {
  game::WallClipDetect* clip = nullptr;
  engine::SceneObject* lens = nullptr;
  void rig() {
    clip = &build([&](engine::Scene& s) -> game::WallClipDetect& {
      auto& r = s.createObject("Rig");
      lens = &r.createChild("Camera");
      auto& c = r.addComponent<game::WallClipDetect>();
      // Set inside the build batch, so the component already has its camera when its creation
      // hooks run.
      c.vehCamera = *lens;
      return c;
    });
  }
  // The wall is 1 m thick and centred on z, so its near face lies half a metre closer to the rig
  // than the value passed.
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
  // Steps for 1.2 s, time for the pull to come to rest before its distance is measured.
  step(60);
  ASSERT_TRUE(clip->hit);
  const float z = lens->transform().localPosition().z;
  // It would come 4.5 m from the wall (2.5 m forward); it comes as far as it may.
  EXPECT_NEAR(z, clip->maxPull, 0.05f);
  engine.destroy(w);
  // Two steps and an exact zero: the camera returns at once when the wall is gone, with no easing
  // to wait for.
  step(2);
  EXPECT_EQ(lens->transform().localPosition(), engine::Vec3(0.0f)) << "back in place once nothing is behind";
}

TEST_F(WallClipTest, OnlyTheWallLayerCounts) {
  // The same place as the wall that does pull the camera, so the layer alone decides that this one
  // is ignored.
  wall(-2.5f, 0);
  rig();
  step(10);
  EXPECT_FALSE(clip->hit);
  EXPECT_EQ(lens->transform().localPosition(), engine::Vec3(0.0f));
}

}  // namespace
