/*
 * Drives the chase camera component and reads back its lens, its pose, the HUD it writes and the
 * inputs it passes to the car. Tests that need a car build it before the rig and then step the
 * engine, so that the rig can find it and work out its output. Two kinds of car are used: a bare
 * controller, whose readings the test sets by hand, and the fixture's police car on a ground, for
 * resets and the light bar. Button presses are checked through the fixture's event log.
 */
#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/car/PoliceLights.h"
#include "game/car/VehicleCamera.h"
#include "game/shell/StoredKeys.h"

namespace {

using game::VehicleCamera;
using game::VehicleControl;

struct CameraTest : CarFixture {
  VehicleCamera* camera = nullptr;

  // A controller without a body keeps whatever speed and engine reading the test gives it.
  VehicleControl& bareCar(std::function<void(VehicleControl&)> wire = {}) {
    // `wire` runs inside the build callback, once the controller exists, so a test can add
    // children and settings before the first step. An empty one is skipped, because calling an
    // empty std::function throws.
    return build([&](engine::Scene& s) -> VehicleControl& {
      auto& o = s.createObject("Car");
      o.setTag("Player");
      auto& c = o.addComponent<VehicleControl>();
      c.activeControl = true;
      if (wire) wire(c);
      return c;
    });
  }
  VehicleCamera& rig() {
    camera = &build([](engine::Scene& s) -> VehicleCamera& { return content::buildChaseCamera(s); });
    return *camera;
  }
  // The HUD elements ShowCarUI writes.
  game::CarUIClass hud() {
    // Four fields are filled from children of one Hud object and the rest keep their defaults. A
    // test has to assign the result to the rig's CarUI before the step whose output it checks.
    return build([](engine::Scene& s) {
      auto& o = s.createObject("Hud");
      game::CarUIClass ui;
      ui.tachometerNeedle = o.createChild("Needle").addComponent<engine::Image>();
      ui.barShiftGUI = o.createChild("Boost").addComponent<engine::Image>();
      ui.speedText = o.createChild("Speed").addComponent<engine::Text>();
      ui.GearText = o.createChild("Gear").addComponent<engine::Text>();
      return ui;
    });
  }
  // Counts exact matches in the log so far, not since the last call, so a test that repeats an
  // action has to take a count beforehand.
  long count(const std::string& event) {
    return std::count(loggedEvents().begin(), loggedEvents().end(), event);
  }
};

TEST_F(CameraTest, FieldOfViewWidensWithSpeed) {
  auto& car = bareCar();
  auto& cam = rig();
  struct Case {
    float speed;
    float fov;
  };
  // The figures fit 60 plus a tenth of the speed, held at 90: 30 gives 63, 150 gives 75, and 400
  // would give 100 but stops at 90.
  for (const Case& c : {Case{0, 60}, Case{30, 63}, Case{150, 75}, Case{400, 90}}) {
    car.speed = c.speed;
    step();
    EXPECT_FLOAT_EQ(cam._camera->fieldOfView, c.fov) << "speed " << c.speed;
  }
}

TEST_F(CameraTest, CameraSwitchCyclesThroughTheCarsViewsAndBack) {
  engine::SceneObject* views[2];
  auto& car = bareCar([&](VehicleControl& c) {
    for (int i = 0; i < 2; ++i) {
      views[i] = &c.object().createChild("View" + std::to_string(i));
      // The views stand at x 3 and x 6, so the position check below can tell one from the other.
      views[i]->transform().setLocalPosition({3.0f * float(i + 1), 2, -4});
      c.carSetting.cameraSwitchView.emplace_back(*views[i]);
    }
  });
  auto& cam = rig();
  seconds(1.1);  // the views come with the car, found a second after the start
  ASSERT_EQ(cam.cameraSwitchView.size(), 2u);
  cam.CameraSwitch();
  // Switch counts from one for the car's views and keeps 0 for the chase view: 1 is views[0], 2 is
  // views[1], and the third press wraps round. The rig's position is compared after a step, not
  // straight after the press.
  EXPECT_EQ(cam.Switch, 1);
  step();
  EXPECT_NEAR(glm::distance(cam.transform().position(), views[0]->transform().position()), 0, 1e-4f);
  cam.CameraSwitch();
  EXPECT_EQ(cam.Switch, 2);
  cam.CameraSwitch();
  EXPECT_EQ(cam.Switch, 0) << "back to the chase view";
  (void)car;
}

TEST_F(CameraTest, ChaseViewSettlesBehindAndAboveTheCar) {
  auto& car = bareCar();
  car.transform().setEulerAngles({0, 90, 0});
  auto& cam = rig();
  seconds(4);
  const engine::Vec3 angles = cam.transform().eulerAngles();
  EXPECT_NEAR(angles.x, cam.Angle, 0.1f);
  EXPECT_NEAR(angles.y, 90, 0.1f);
  // The point is `height` above the car and then `distance` back along the rig's own axis. It uses
  // the rig's actual rotation, which the two angle checks above have already tied to the car's
  // heading.
  const engine::Vec3 expected =
      car.transform().position() + engine::Vec3(0, cam.height, 0) + cam.distance * (cam.transform().rotation() * engine::Vec3(0, 0, -1));
  EXPECT_NEAR(glm::distance(cam.transform().position(), expected), 0, 1e-3f);
  EXPECT_LT(cam.transform().position().x, -4) << "behind a car that faces +x";
}

TEST_F(CameraTest, ThePlayersViewOptionsSetTheDistanceAndTheFieldOfView) {
  // Both options are stored before the rig is built, so this covers a rig that starts with them
  // and not a change during play.
  game::keys::CameraDistance.set(engine.settings(), 8);
  game::keys::CameraFieldOfView.set(engine.settings(), 70);
  auto& car = bareCar();
  auto& cam = rig();
  seconds(4);
  const engine::Vec3 pivot = car.transform().position() + engine::Vec3(0, cam.height, 0);
  EXPECT_NEAR(glm::distance(cam.transform().position(), pivot), 8, 1e-3f);
  EXPECT_FLOAT_EQ(cam._camera->fieldOfView, 70) << "at rest";
}

TEST_F(CameraTest, ResetIsAllowedOnceInTwoSecondsAndReportedEveryTime) {
  struct Case {
    game::ModeId mode;
    const char* event;
  };
  const Case cases[] = {{game::ModeId::StoryMode, "Respawn_Btn_Pressed_In_StoryMode"},
                        {game::ModeId::ArcadeMode, "Respawn_Btn_Pressed_In_ArcadeMode"},
                        {game::ModeId::OpenWorld, "Respawn_Btn_Pressed_In_OpenWorldMode"}};
  ground();
  auto& car = policeCar();
  auto& cam = rig();
  seconds(1.1);
  for (const Case& c : cases) {
    game::MainManager::ModeSelected = c.mode;
    // The click event is shared by the three modes, so its count runs on from case to case: 0 to
    // 2, 2 to 4, 4 to 6. The mode events differ, so each of those is expected once.
    const long clicks = count("User_clicked_RespawnBtn_On_GamePlay");
    cam.RestCar();
    step();
    EXPECT_GT(body(car).velocity().y, 3) << "kicked upwards";
    seconds(0.5);
    // This press comes half a second after the accepted one: it adds a click but no second mode
    // event.
    cam.RestCar();
    EXPECT_EQ(count(c.event), 1) << "one reset inside the lock-out";
    EXPECT_EQ(count("User_clicked_RespawnBtn_On_GamePlay"), clicks + 2) << "two clicks reported";
    // With the half second above, about 2.5 seconds have gone by since the accepted reset, so the
    // next mode starts outside the lock-out.
    seconds(2);
  }
}

TEST_F(CameraTest, ResetTurnsTheCarUprightToTheCamerasHeading) {
  ground();
  auto& car = policeCar({0, 1, 0});
  // A roll of 170 degrees puts up().y near -0.98. The check at the end allows about 18 degrees of
  // lean.
  car.transform().setEulerAngles({0, 0, 170});  // on its roof
  auto& cam = rig();
  seconds(1.1);
  cam.transform().setEulerAngles({0, 40, 0});
  cam._RestCar();
  step();
  EXPECT_GT(car.transform().up().y, 0.95f);
}

TEST_F(CameraTest, NeedleFollowsTheEngineReadingWithinItsStops) {
  auto& car = bareCar();
  auto& cam = rig();
  cam.CarUI = hud();
  struct Case {
    float rpm;
    float angle;
  };
  // The needle moves one degree for 20 rpm from -175: 5200 gives 260 - 175 = 85. 5500 would give
  // 100 and is held at the stop of 90, as is 9000.
  for (const Case& c : {Case{0, -175}, Case{5200, 85}, Case{5500, 90}, Case{9000, 90}}) {
    car.motorRPM = c.rpm;
    step();
    EXPECT_FLOAT_EQ(cam.thisAngle, c.angle) << c.rpm;
    const engine::Quat expected = engine::quatFromEuler({0, 0, -c.angle});
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is what has to be 1.
    EXPECT_NEAR(std::abs(glm::dot(cam.CarUI.tachometerNeedle->object().transform().localRotation(), expected)), 1, 1e-5f);
    EXPECT_FLOAT_EQ(cam.CarUI.tachometerNeedle->iconAngle, 90 - c.angle);
  }
}

TEST_F(CameraTest, GearLabelReadsTheGearbox) {
  struct Case {
    bool automatic;
    int gear;
    bool neutral;
    float speed;
    float backPedal;
    const char* label;
    engine::Color color;
  };
  const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1};
  // In the automatic rows NeutralGear is false, so "N" comes from standing still, even in gear 2
  // at speed 0.5. In the manual rows speed does not matter: gear 3 at rest still reads "3", and
  // the neutral flag gives "N" at 30.
  const Case cases[] = {
      {true, 2, false, 30, 0, "2", green},   {true, 2, false, 0.5f, 0, "N", white}, {true, 0, false, 10, 0, "R", red},
      {false, 0, true, 30, 0, "N", white},   {false, 3, false, 0, 0, "3", green},   {false, 0, false, 0, 0, "R", red},
      // Stopped in reverse with the back pedal down (against a wall, say): still reversing.
      {true, 0, false, 0, -1, "R", red},     {true, 0, false, 0, 0, "N", white},
  };
  auto& car = bareCar();
  auto& cam = rig();
  cam.CarUI = hud();
  for (const Case& c : cases) {
    car.carSetting.automaticGear = c.automatic;
    car.currentGear = c.gear;
    car.NeutralGear = c.neutral;
    car.speed = c.speed;
    car.accelBack = c.backPedal;
    step();
    EXPECT_EQ(cam.CarUI.GearText->text, c.label) << c.automatic << " " << c.gear << " " << c.speed << " " << c.backPedal;
    EXPECT_EQ(cam.CarUI.GearText->color, c.color) << c.label;
  }
}

TEST_F(CameraTest, HudShowsWholeSpeedAndTheBoostReserve) {
  auto& car = bareCar();
  auto& cam = rig();
  cam.CarUI = hud();
  car.speed = 87.9f;
  car.powerShift = 40;
  step();
  // The fraction is cut off, not rounded, or 87.9 would read 88. The bar's x scale is the reserve
  // over 100, so 40 gives 0.4.
  EXPECT_EQ(cam.CarUI.speedText->text, "87");
  EXPECT_FLOAT_EQ(cam.CarUI.barShiftGUI->object().transform().localScale().x, 0.4f);
}

TEST_F(CameraTest, PoliceLightSwitchTogglesTheBarOfACarThatHasOne) {
  ground();
  auto& car = policeCar();
  auto& cam = rig();
  seconds(1.1);
  auto& bar = *car.object().getComponent<game::PoliceLights>();
  ASSERT_TRUE(bar.activeLight);
  // The bar is already lit, so the first press leaves it on and brings PLValue to 1. It takes the
  // second press to put it out.
  cam.PoliceLightSwitch();
  EXPECT_TRUE(bar.activeLight);
  EXPECT_EQ(cam.PLValue, 1);
  cam.PoliceLightSwitch();
  EXPECT_FALSE(bar.activeLight);
  EXPECT_EQ(cam.PLValue, 0);
}

TEST_F(CameraTest, PoliceLightSwitchLeavesACarWithoutABarAlone) {
  bareCar();
  auto& cam = rig();
  step();
  cam.PoliceLightSwitch();
  EXPECT_EQ(cam.PLValue, 0);
}

TEST_F(CameraTest, InputOperationsWriteTheCarsInputs) {
  auto& car = bareCar();
  auto& cam = rig();
  // The step comes before the calls, to give the rig a chance to pick up the car they write to.
  step();
  cam.CarAccelForward(0.8f);
  cam.CarAccelBack(-1);
  cam.CarSteer(-0.5f);
  cam.CarHandBrake(true);
  cam.CarShift(true);
  EXPECT_FLOAT_EQ(car.accelFwd, 0.8f);
  EXPECT_FLOAT_EQ(car.accelBack, -1);
  EXPECT_FLOAT_EQ(car.steerAmount, -0.5f);
  EXPECT_TRUE(car.brake);
  EXPECT_TRUE(car.shift);
}

TEST_F(CameraTest, InputOperationsWithoutACarDoNothing) {
  auto& cam = rig();
  step();
  cam.CarAccelForward(1);
  cam.CarShift(true);
  cam.RestCar();
  cam.ShowCarUI();
  // The press is reported although there is no car to reset.
  EXPECT_EQ(count("User_clicked_RespawnBtn_On_GamePlay"), 1);
}

}  // namespace
