/*
 * Tests three showroom parts, each in an Engine of its own with a small scene built in code: an
 * orbit camera turned by dragging, a camera turned by the mouse, and the switch that picks which
 * car drives. Input is set on the Input module and takes effect when a frame runs, so the helpers
 * follow each change with one. The scene callbacks fill the fixture's pointers, which are ready
 * once SetUp() has loaded the scene and run its frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiModule.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/menu/CameraScript.h"
#include "game/menu/CarSwitch.h"
#include "game/menu/RG_RotateAround.h"
#include "game/menu/ShowroomDragArea.h"

using game::RG_RotateAround;

namespace {

// An orbit camera round a target at the origin, and a drag surface over the whole screen.
struct Orbit : ::testing::Test {
  // Must stay above the modules: members are initialised in the order they are declared, and both
  // references come from this engine.
  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();
  engine::UiModule& ui = engine.addModule<engine::UiModule>(false);
  RG_RotateAround* orbit = nullptr;

  void SetUp() override {
    engine.device().setScreenSize(1920, 1080);
    // The flag is static, so a drag left unfinished by an earlier test would otherwise carry into
    // this one.
    RG_RotateAround::isDrag = false;
    engine.scenes().registerScene(0, "showroom", [this](engine::Scene& scene) {
      auto& target = scene.createObject("Target");
      auto& eye = scene.createObject("Camera");
      eye.transform().setEulerAngles({20, 0, 0});
      orbit = &eye.addComponent<RG_RotateAround>();
      orbit->target = target;
      orbit->cameraOffset = {0, 0, 10};
      auto& canvas = content::ui::canvas(scene, "Canvas", 0);
      auto& area = content::ui::image(canvas, "DragArea", content::ui::fill(), {0, 0, 0, 0});
      area.object().addComponent<game::ShowroomDragArea>().orbit = orbit;
    });
    engine.scenes().loadScene(0);
    frames(2);
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }
  // A finger from `from` moving by `by` in `steps` frames; lifted unless `hold`.
  void drag(engine::Vec2 from, engine::Vec2 by, int steps, bool hold = false) {
    // The press gets a frame of its own, so the touch has begun before it moves.
    input.setPointer(1, from, true);
    frames();
    for (int i = 1; i <= steps; ++i) {
      // Each position is worked out from the start, so the last step lands on from + by. A move of
      // {40, 40} in 4 steps from {900, 500} passes 910, 920, 930 and 940 in x. The cast keeps i /
      // steps from being cut to a whole number.
      input.setPointer(1, from + by * (float(i) / steps), true);
      frames();
    }
    if (!hold) {
      // Lifted where the last step ended, so that the release adds no movement.
      input.setPointer(1, from + by, false);
      frames();
    }
  }
};

TEST_F(Orbit, StartsFromItsOwnPoseAndLooksAtTheTargetFromAbove) {
  EXPECT_NEAR(orbit->y, 20, 1e-3);
  const engine::Vec3 eye = engine.scenes().find("Camera")->transform().position();
  EXPECT_NEAR(glm::length(eye), 10, 1e-3);
  EXPECT_GT(eye.y, 0);
  const engine::Vec3 forward = engine.scenes().find("Camera")->transform().forward();
  // Both vectors have length one, so a dot product of 1 means the camera looks straight at the
  // origin.
  EXPECT_NEAR(glm::dot(forward, -glm::normalize(eye)), 1, 1e-4);
}

TEST_F(Orbit, ClampAngleWrapsOneTurnThenClamps) {
  // 400 wraps to 40 and is clamped to 35, -370 wraps to -10 and becomes 14, and 361 wraps to 1 and
  // becomes 14. -10 is within one turn, so it isn't wrapped to 350, which would have given 35.
  const std::pair<float, float> cases[] = {{400, 35}, {20, 20}, {-370, 14}, {10, 14}, {361, 14}, {-10, 14}};
  for (auto [angle, expected] : cases) EXPECT_EQ(RG_RotateAround::ClampAngle(angle, 14, 35), expected) << angle;
}

TEST_F(Orbit, DragsStopAtThePitchLimits) {
  // The drag is long enough to run into the limit, so the pitch can be compared exactly.
  drag({900, 200}, {0, 800}, 10);  // downward: the pitch rises
  EXPECT_EQ(orbit->y, 35);
  drag({900, 900}, {0, -800}, 10);
  EXPECT_EQ(orbit->y, 14);
}

TEST_F(Orbit, TurnsOnItsOwnUnlessItsSpeedIsZero) {
  const float x = orbit->x;
  frames(60);
  EXPECT_EQ(orbit->x, x);
  orbit->rotationSpeed = 40;
  frames(60);
  // Sixty frames make one second, so the turn comes to 40 * 1 * 5 * 0.02 = 4 degrees.
  EXPECT_NEAR(orbit->x - x, 40 * 1.0f * 5 * 0.02f, 1e-3);
}

TEST_F(Orbit, AShortReleaseResumesTheTurnAtOnce) {
  orbit->rotationSpeed = 40;
  drag({900, 500}, {3, 3}, 3, true);
  EXPECT_TRUE(RG_RotateAround::isDrag);
  const float held = orbit->x;
  frames(5);
  EXPECT_EQ(orbit->x, held);  // a held finger holds the camera
  input.setPointer(1, {903, 503}, false);
  frames();
  // After a move of just 3 pixels each way, the drag ends in the release frame itself. The longer
  // flick in the next test is still a drag at this point.
  EXPECT_FALSE(RG_RotateAround::isDrag);
  const float x = orbit->x;
  frames();
  // A frame adds about 0.067 degrees here, so the test asks for an increase and not an amount.
  EXPECT_GT(orbit->x, x);
}

TEST_F(Orbit, AFlickLingersForOneTimedCall) {
  drag({900, 500}, {40, 40}, 4);
  EXPECT_TRUE(RG_RotateAround::isDrag);
  frames(3);  // 0.05 s: the first StartCounting has run
  EXPECT_FALSE(RG_RotateAround::isDrag);
}

TEST_F(Orbit, TwoFingersEndTheDrag) {
  drag({900, 500}, {0, 30}, 3, true);
  ASSERT_TRUE(RG_RotateAround::isDrag);
  // The first finger is still down, so it is the second touch that ends the drag and not a
  // release.
  input.setPointer(2, {300, 300}, true);
  frames();
  EXPECT_FALSE(RG_RotateAround::isDrag);
}

// A drag-to-rotate camera ten metres behind a target at the origin.
struct DragCamera : ::testing::Test {
  engine::Engine engine;
  engine::Input& input = engine.addModule<engine::Input>();
  engine::SceneObject* eye = nullptr;

  void SetUp() override {
    engine.scenes().registerScene(0, "drag", [this](engine::Scene& scene) {
      auto& target = scene.createObject("Target");
      eye = &scene.createObject("Camera");
      eye->transform().setPosition({0, 0, -10});
      eye->addComponent<game::CameraScript>().RotateTarget = target;
    });
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
  }
  // Degrees the camera has swung round the target's up axis from where it started.
  float yaw() {
    const engine::Vec3 p = eye->transform().position();
    // Measured from the starting place: (0, 0, -10) gives atan2(0, 10), which is 0, and (10, 0, 0)
    // would give 90.
    return glm::degrees(std::atan2(p.x, -p.z));
  }
  void frame(float mouseX = 0) {
    // Dividing by the sensitivity cancels the factor that Input applies, so mouseX is in "Mouse X"
    // units.
    input.addMouseDelta({mouseX / engine::Input::kMouseSensitivity, 0});
    engine.frame(1.0 / 60);
  }
};

TEST_F(DragCamera, TurnsWithTheMouseOnlyWhileTheButtonIsHeld) {
  frame(1);
  EXPECT_NEAR(yaw(), 0, 1e-4);  // not held
  input.setPointer(0, {100, 100}, true);
  frame(1);
  const float first = yaw();
  EXPECT_NEAR(std::abs(first), 5, 1e-3);  // "Mouse X" 1 at 5 degrees a unit
  frame(2);
  // The size of the turn is checked and not its direction: 2 units at 5 degrees each make 10.
  EXPECT_NEAR(std::abs(yaw() - first), 10, 1e-3);
  EXPECT_NEAR(glm::length(eye->transform().position()), 10, 1e-4);
  input.setPointer(0, {100, 100}, false);
  const float released = yaw();
  frame(1);  // the release frame turns nothing
  frame(1);
  EXPECT_NEAR(yaw(), released, 1e-4);
}

// Three cars and a chase camera, kept inactive so only the switch acts on them.
struct Switch : ::testing::Test {
  engine::Engine engine;
  game::CarSwitch* carSwitch = nullptr;
  std::vector<game::VehicleControl*> cars;
  game::VehicleCamera* camera = nullptr;

  void SetUp() override {
    engine.scenes().registerScene(0, "cars", [this](engine::Scene& scene) {
      carSwitch = &scene.createObject("Switch").addComponent<game::CarSwitch>();
      auto& eye = scene.createObject("ChaseCamera");
      // Switched off before the component is added, as are the cars below, so that neither gets to
      // run by itself.
      eye.setActive(false);
      camera = &eye.addComponent<game::VehicleCamera>();
      carSwitch->MyCamera = eye;
      for (int i = 0; i < 3; ++i) {
        auto& car = scene.createObject("Car" + std::to_string(i));
        car.setActive(false);
        auto& control = car.addComponent<game::VehicleControl>();
        // Every car starts out driving, so the test can see the switch turn the others off.
        control.activeControl = true;
        // Each view is named after its car's number, which shows whose list the camera was given.
        control.carSetting.cameraSwitchView = {car.createChild("View" + std::to_string(i))};
        cars.push_back(&control);
        carSwitch->Cars.emplace_back(car);
      }
    });
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
  }
};

TEST_F(Switch, OnlyTheChosenCarDrivesAndTheCameraFollowsItFromTheChaseView) {
  // Starts away from 0 so that the reset shows. The new list has a single view, so an index of 2
  // would lie past its end.
  camera->Switch = 2;
  carSwitch->CurrentCarActive(1);
  EXPECT_FALSE(cars[0]->activeControl);
  EXPECT_TRUE(cars[1]->activeControl);
  EXPECT_FALSE(cars[2]->activeControl);
  EXPECT_EQ(camera->target.get(), &cars[1]->object());
  EXPECT_EQ(camera->Switch, 0);
  ASSERT_EQ(camera->cameraSwitchView.size(), 1u);
  EXPECT_EQ(camera->cameraSwitchView[0].get(), cars[1]->object().findChild("View1"));
}

TEST_F(Switch, AnIndexOutsideTheListSwitchesEveryCarOffAndLeavesTheCamera) {
  carSwitch->CurrentCarActive(0);
  // Set after the choice, because choosing a car puts the view back to 0.
  camera->Switch = 2;
  // 3 is one past the last car and -1 is one before the first.
  for (int outside : {3, -1}) {
    carSwitch->CurrentCarActive(outside);
    for (auto* car : cars) EXPECT_FALSE(car->activeControl) << outside;
    EXPECT_EQ(camera->target.get(), &cars[0]->object());
    EXPECT_EQ(camera->Switch, 2);
  }
}

}  // namespace
