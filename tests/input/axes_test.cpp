/*
 * Checks how keys, gamepad and mouse turn into the named axes. State is injected into the input
 * module and takes effect when a frame is stepped, after which getAxisRaw gives the target value
 * and getAxis the smoothed one. Most tests step the fixture's engine, since smoothing builds up
 * over frames. The gamepad table reads raw values only, so it latches a separate Input by hand.
 */
#include "InputFixture.h"

using engine::GamepadAxis;
using engine::Input;
using engine::Key;

namespace {

using AxesTest = InputFixture;
// 3 / 60 = 0.05, so a full ramp from 0 to 1 takes 20 frames.
constexpr float kPerFrame = 3.0f / 60;  // the smoothing rate at the headless frame time

TEST_F(AxesTest, SmoothedAxisRampsAtThreeUnitsPerSecondAndFallsBack) {
  input.setKey(Key::Right, true);
  frame();
  EXPECT_EQ(input.getAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(input.getAxis("Horizontal"), kPerFrame, 1e-5);
  // One frame before and nine here make 10 x 0.05 = 0.5.
  frame(9);
  EXPECT_NEAR(input.getAxis("Horizontal"), 0.5f, 1e-5);
  frame(30);
  EXPECT_EQ(input.getAxis("Horizontal"), 1.0f) << "holds at the raw value";

  input.setKey(Key::Right, false);
  frame(10);
  EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(input.getAxis("Horizontal"), 0.5f, 1e-5);
  frame(30);
  EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
}

TEST_F(AxesTest, ReversingSnapsThroughZero) {
  input.setKey(Key::W, true);
  frame(10);
  ASSERT_NEAR(input.getAxis("Vertical"), 0.5f, 1e-5);
  input.setKey(Key::W, false);
  input.setKey(Key::S, true);
  // Easing down from 0.5 would leave 0.45 after this frame; the snap restarts at 0 and takes one
  // step to -0.05.
  frame();
  EXPECT_NEAR(input.getAxis("Vertical"), -kPerFrame, 1e-5);
}

TEST_F(AxesTest, SmoothingRunsOnUnscaledTime) {
  // Scaled time stands still here, yet ten frames must still move the axis by 10 x 0.05.
  engine.time().setTimeScale(0);
  input.setKey(Key::A, true);
  frame(10);
  EXPECT_NEAR(input.getAxis("Horizontal"), -0.5f, 1e-5);
}

TEST_F(AxesTest, OppositeKeysCancel) {
  input.setKey(Key::Left, true);
  input.setKey(Key::D, true);
  frame();
  EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f);
}

TEST_F(AxesTest, GamepadMapsOntoTheSameAxes) {
  struct Case {
    const char* what;
    std::vector<std::pair<GamepadAxis, float>> axes;
    std::vector<Key> keys;
    float horizontal, vertical;
  };
  // Stick travel is rescaled from the edge of the dead zone, so output starts at 0 there, without
  // a jump, and still reaches 1 at full deflection.
  const float half = (0.6f - Input::kStickDeadZone) / (1 - Input::kStickDeadZone);
  const std::vector<Case> cases = {
      {"stick right", {{GamepadAxis::LeftX, 0.6f}}, {}, half, 0},
      {"stick inside the dead zone", {{GamepadAxis::LeftX, -0.15f}, {GamepadAxis::LeftY, 0.1f}}, {}, 0, 0},
      {"stick up is forward", {{GamepadAxis::LeftY, 1.0f}}, {}, 0, 1},
      {"right trigger accelerates", {{GamepadAxis::TriggerRight, 1.0f}}, {}, 0, 1},
      {"left trigger brakes", {{GamepadAxis::TriggerLeft, 0.5f}}, {}, 0, -0.5f},
      {"both triggers cancel", {{GamepadAxis::TriggerLeft, 1}, {GamepadAxis::TriggerRight, 1}}, {}, 0, 0},
      {"keys and stick add up to the limit", {{GamepadAxis::LeftX, 1}}, {Key::Right}, 1, 0},
      {"key against stick", {{GamepadAxis::LeftX, -1}}, {Key::D}, 0, 0},
      {"out of range is clamped", {{GamepadAxis::LeftX, 7}, {GamepadAxis::TriggerLeft, -3}}, {}, 1, 0},
      {"right stick is not steering", {{GamepadAxis::RightX, 1}, {GamepadAxis::RightY, 1}}, {}, 0, 0},
  };
  for (auto& c : cases) {
    // A new Input per row keeps sticks and keys of one row out of the next; beginFrame takes over
    // the injected state without stepping the engine.
    Input pad;
    pad.setGamepadConnected(true);
    for (auto [axis, v] : c.axes) pad.setGamepadAxis(axis, v);
    for (Key k : c.keys) pad.setKey(k, true);
    pad.beginFrame(engine);
    EXPECT_NEAR(pad.getAxisRaw("Horizontal"), c.horizontal, 1e-5) << c.what;
    EXPECT_NEAR(pad.getAxisRaw("Vertical"), c.vertical, 1e-5) << c.what;
  }
}

TEST_F(AxesTest, DisconnectingCentresTheSticks) {
  input.setGamepadConnected(true);
  input.setGamepadAxis(GamepadAxis::TriggerRight, 1);
  frame();
  ASSERT_EQ(input.getAxisRaw("Vertical"), 1.0f);
  input.setGamepadConnected(false);
  // If this were accepted, Vertical would read 1 again.
  input.setGamepadAxis(GamepadAxis::TriggerRight, 1);  // a late event after the unplug
  frame();
  EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f);
}

TEST_F(AxesTest, MouseXIsThisFramesMotion) {
  // Motion adds up within a frame: 30 - 10 = 20. Both getters return the same value, so the mouse
  // axis is not smoothed.
  input.addMouseDelta({30, 5});
  input.addMouseDelta({-10, 0});
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 20 * Input::kMouseSensitivity);
  EXPECT_FLOAT_EQ(input.getAxisRaw("Mouse X"), 20 * Input::kMouseSensitivity);
  // With no new motion the axis drops to 0 at once and does not ease off.
  frame();
  EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
}

}  // namespace
