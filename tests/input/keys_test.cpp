/*
 * Checks pressed, held and released states of keys and gamepad buttons, the key names used by
 * automation, and the Jump button that combines two sources. Injected events wait until a frame is
 * stepped; that frame then reports the down and up edges, which are gone one frame later. Each
 * check therefore depends on exactly how many frames were stepped since the event.
 */
#include "InputFixture.h"

using engine::GamepadButton;
using engine::Key;

namespace {

using KeysTest = InputFixture;

TEST_F(KeysTest, DownAndUpReadTrueInExactlyOneFrame) {
  input.setKey(Key::A, true);
  EXPECT_FALSE(input.getKey(Key::A)) << "injected state waits for the next frame";
  frame();
  EXPECT_TRUE(input.getKeyDown(Key::A));
  EXPECT_TRUE(input.getKey(Key::A));
  frame();
  EXPECT_FALSE(input.getKeyDown(Key::A));
  EXPECT_TRUE(input.getKey(Key::A));
  input.setKey(Key::A, true);  // key repeat from the platform is not a new press
  frame();
  EXPECT_FALSE(input.getKeyDown(Key::A));
  input.setKey(Key::A, false);
  frame();
  EXPECT_TRUE(input.getKeyUp(Key::A));
  EXPECT_FALSE(input.getKey(Key::A));
  frame();
  EXPECT_FALSE(input.getKeyUp(Key::A));
}

TEST_F(KeysTest, TapBetweenTwoFramesIsStillSeen) {
  // Press and release both arrive before the frame, so the final state equals the initial one.
  // Comparing only the held state of two frames would miss the tap; both edges must be reported
  // together while getKey stays false.
  input.setKey(Key::PageUp, true);
  input.setKey(Key::PageUp, false);
  frame();
  EXPECT_TRUE(input.getKeyDown(Key::PageUp));
  EXPECT_TRUE(input.getKeyUp(Key::PageUp));
  EXPECT_FALSE(input.getKey(Key::PageUp));
  frame();
  EXPECT_FALSE(input.getKeyDown(Key::PageUp));
  EXPECT_FALSE(input.getKeyUp(Key::PageUp));
}

TEST(KeyNames, AutomationNamesMapToKeys) {
  const std::vector<std::pair<const char*, Key>> cases = {
      {"up", Key::Up},          {"down", Key::Down},           {"left", Key::Left},
      {"right", Key::Right},    {"space", Key::Space},         {"page_up", Key::PageUp},
      {"page_down", Key::PageDown}, {"left_shift", Key::LeftShift}, {"right_shift", Key::RightShift},
      {"escape", Key::Escape},  {"f11", Key::F11},             {"return", Key::Return},
      {"a", Key::A},            {"m", Key::M},                 {"z", Key::Z},
      {"0", Key::Num0},         {"9", Key::Num9},
  };
  for (auto& [name, key] : cases) EXPECT_EQ(engine::keyFromName(name), key) << name;
  // Names must match exactly: lower case, with an underscore between words, and single digits
  // only. Anything else, the empty string included, gives no key.
  for (const char* bad : {"", "A", "page up", "f12", "10", "shift", "zz"})
    EXPECT_EQ(engine::keyFromName(bad), std::nullopt) << bad;
}

TEST_F(KeysTest, JumpIsSpaceOrGamepadB) {
  input.setKey(Key::Space, true);
  frame();
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_TRUE(input.getButtonDown("Jump"));

  input.setGamepadConnected(true);
  input.setGamepadButton(GamepadButton::B, true);
  // Jump's edges come from the combined state of both sources. B goes down here, but Jump was
  // already held, so no new press is reported; likewise its release waits until the last source
  // lets go.
  frame();
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_FALSE(input.getButtonDown("Jump")) << "already held by space";

  input.setKey(Key::Space, false);
  frame();
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_FALSE(input.getButtonUp("Jump")) << "still held by B";

  input.setGamepadButton(GamepadButton::B, false);
  frame();
  EXPECT_FALSE(input.getButton("Jump"));
  EXPECT_TRUE(input.getButtonUp("Jump"));
}

TEST_F(KeysTest, GamepadButtonsNeedAConnectedGamepadAndReleaseOnDisconnect) {
  // Without a connected gamepad this press must not reach Jump.
  input.setGamepadButton(GamepadButton::B, true);
  frame();
  EXPECT_FALSE(input.getButton("Jump"));

  input.setGamepadConnected(true);
  input.setGamepadButton(GamepadButton::B, true);
  frame();
  EXPECT_TRUE(input.gamepadButtonDown(GamepadButton::B));
  // B is still held and no release event is sent; the disconnect itself has to produce the up
  // edge, or Jump would stay held.
  input.setGamepadConnected(false);
  frame();
  EXPECT_TRUE(input.gamepadButtonUp(GamepadButton::B));
  EXPECT_FALSE(input.getButton("Jump"));
}

TEST_F(KeysTest, UnknownNamesReadAsNothingWithOneWarning) {
  std::vector<std::string> warnings;
  engine.log().setSink([&](std::string_view level, std::string_view line) { warnings.emplace_back(line); });
  input.setKey(Key::Space, true);
  frame();
  EXPECT_FALSE(input.getButton("Fire1"));
  EXPECT_FALSE(input.getButtonDown("Fire1"));
  EXPECT_EQ(input.getAxis("Steer"), 0.0f);
  // Three lookups give two warnings: both Fire1 queries share one, and Steer adds the other.
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
