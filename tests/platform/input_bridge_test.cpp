/*
 * Feeds hand-built SDL events to the bridge and reads the outcome back from the engine's Input
 * module. Each test sends events, runs a frame so that Input takes them up, and then checks that
 * frame's state. Press edges last for one frame, so where frame() stands between two sends decides
 * what a check sees. No window is opened; the fixture passes a fixed size instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/InputBridge.h"

using namespace engine;

namespace {

struct InputBridgeTest : ::testing::Test {
  Engine engine;
  Input& input = engine.addModule<Input>();
  InputBridge bridge;
  const Vec2 window{1280, 720};

  void send(SDL_Event e) { bridge.handle(e, input, window); }
  void frame() { engine.frame(1.0 / 60.0); }
  static SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
  }
  // x and y are fractions of the window, as SDL reports touches; the bridge multiplies them by the
  // window size, so 0.25 and 1.0 become 320 and 720.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

}  // namespace

TEST_F(InputBridgeTest, KeysReachInputAndRepeatsAreIgnored) {
  send(key(SDL_KEYDOWN, SDLK_w));
  frame();
  EXPECT_TRUE(input.getKeyDown(Key::W));
  // An auto-repeat leaves the key held but must not raise a second press edge.
  send(key(SDL_KEYDOWN, SDLK_w, true));
  frame();
  EXPECT_FALSE(input.getKeyDown(Key::W));
  EXPECT_TRUE(input.getKey(Key::W));
  send(key(SDL_KEYUP, SDLK_w));
  frame();
  EXPECT_TRUE(input.getKeyUp(Key::W));
}

TEST_F(InputBridgeTest, MouseLeftButtonIsPointerZero) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 200;
  send(down);
  SDL_Event right = down;
  right.button.button = SDL_BUTTON_RIGHT;
  send(right);
  frame();
  EXPECT_TRUE(input.mouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{100, 200}));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 110;
  move.motion.y = 190;
  move.motion.xrel = 10;
  move.motion.yrel = -10;
  send(move);
  frame();
  EXPECT_TRUE(input.mouseButton(0));  // still held while moving
  EXPECT_EQ(input.mousePosition(), (Vec2{110, 190}));
  EXPECT_EQ(input.mouseDelta(), (Vec2{10, -10}));

  // SDL also makes mouse events out of touches and marks them with this id. The finger events
  // already report the touch, so the pointer must stay at 110, 190.
  SDL_Event fromTouch = move;
  fromTouch.motion.which = SDL_TOUCH_MOUSEID;
  fromTouch.motion.x = 999;
  send(fromTouch);
  frame();
  EXPECT_EQ(input.mousePosition(), (Vec2{110, 190}));
}

TEST_F(InputBridgeTest, FingersGetSmallIdsInWindowPixels) {
  send(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 7002, 0.25f, 1.0f));
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).id, 1);
  EXPECT_EQ(input.touch(0).position, (Vec2{640, 360}));
  EXPECT_EQ(input.touch(1).id, 2);
  EXPECT_EQ(input.touch(1).position, (Vec2{320, 720}));

  send(finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
  frame();
  // The extra frame lets the lifted finger leave the list, so the two touches counted below are
  // 7002 and 7003.
  frame();
  send(finger(SDL_FINGERDOWN, 7003, 0.1f, 0.1f));  // takes the freed id
  send(finger(SDL_FINGERMOTION, 9999, 0.9f, 0.9f));  // never went down: ignored
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).id, 1);
  // 0.1 of 1280 by 720 is 128 by 72; the stray motion of finger 9999 has changed nothing.
  EXPECT_EQ(input.touch(0).position, (Vec2{128, 72}));
}

TEST_F(InputBridgeTest, ControllerAxesAndButtons) {
  input.setGamepadConnected(true);
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  // SDL's stick Y grows downwards while the engine's grows upwards, so -32768 must come out as +1.
  // The trigger's 32767 must also give exactly 1, although the integer range is uneven.
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32768;  // pushed fully forward
  send(axis);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  axis.caxis.value = 32767;
  send(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  send(button);
  frame();
  EXPECT_FLOAT_EQ(input.gamepadAxis(GamepadAxis::LeftY), 1.0f);
  EXPECT_FLOAT_EQ(input.gamepadAxis(GamepadAxis::TriggerRight), 1.0f);
  EXPECT_TRUE(input.gamepadButtonDown(GamepadButton::B));
  // The test binds nothing itself, so Jump must answer to the gamepad's B by default.
  EXPECT_TRUE(input.getButton("Jump"));
}
