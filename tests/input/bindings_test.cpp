// Virtual axes and buttons bound at run time to keys and gamepad inputs.
#include "InputFixture.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::PadInput;

namespace {

using BindingsTest = InputFixture;

TEST_F(BindingsTest, RebindingAnAxisReplacesItsKeys) {
  input.bindAxis("Vertical", {{Key::K}, {}}, {{Key::I}, {PadInput::A}});
  input.setKey(Key::W, true);
  frame();
  EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f) << "W is no longer bound";
  input.setKey(Key::I, true);
  frame();
  EXPECT_EQ(input.getAxisRaw("Vertical"), 1.0f);
  input.setKey(Key::I, false);
  input.setKey(Key::K, true);
  frame();
  EXPECT_EQ(input.getAxisRaw("Vertical"), -1.0f);
  input.setGamepadConnected(true);
  // K is still held, so the sides add up to -1 + 1 = 0.
  input.setGamepadButton(GamepadButton::A, true);
  frame();
  EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f) << "the pad's A against the K key";
}

// Down and up belong to the button as a whole, not to each input: down comes when the first input
// takes hold, up when the last one lets go.
TEST_F(BindingsTest, ANewButtonIsHeldByAnyOfItsInputsAndPressedOnce) {
  input.bindButton("Boost", {{Key::LeftShift}, {PadInput::RightTrigger}});
  input.setGamepadConnected(true);
  input.setGamepadAxis(GamepadAxis::TriggerRight, 0.3f);
  frame();
  EXPECT_FALSE(input.getButton("Boost")) << "a trigger below half way";
  input.setGamepadAxis(GamepadAxis::TriggerRight, 0.8f);
  frame();
  EXPECT_TRUE(input.getButton("Boost"));
  EXPECT_TRUE(input.getButtonDown("Boost"));
  // The trigger stays at 0.8, so the key joins a button that is already held and must not press it
  // again.
  input.setKey(Key::LeftShift, true);
  frame();
  EXPECT_FALSE(input.getButtonDown("Boost")) << "already held by the trigger";
  input.setGamepadAxis(GamepadAxis::TriggerRight, 0);
  input.setKey(Key::LeftShift, false);
  frame();
  EXPECT_FALSE(input.getButton("Boost"));
  EXPECT_TRUE(input.getButtonUp("Boost"));
}

// Each stick direction is an input of its own with a positive amount, so LeftX at -1 reads as 1 on
// the left and 0 on the right.
TEST_F(BindingsTest, StickDirectionsReadAfterTheDeadZone) {
  input.setGamepadConnected(true);
  input.setGamepadAxis(GamepadAxis::LeftX, -1);
  input.setGamepadAxis(GamepadAxis::LeftY, 0.1f);
  frame();
  EXPECT_EQ(input.padInput(PadInput::LeftStickLeft), 1.0f);
  EXPECT_EQ(input.padInput(PadInput::LeftStickRight), 0.0f);
  EXPECT_EQ(input.padInput(PadInput::LeftStickUp), 0.0f) << "inside the dead zone";
  EXPECT_TRUE(input.padInputDown(PadInput::LeftStickLeft));
  frame();
  EXPECT_FALSE(input.padInputDown(PadInput::LeftStickLeft)) << "a push is pressed in one frame";
}

TEST_F(BindingsTest, WhatWasPressedThisFrameForRebinding) {
  EXPECT_EQ(input.firstKeyDown(), std::nullopt);
  input.setKey(Key::P, true);
  input.setKey(Key::Space, true);
  // Both keys go down within one frame, so the order of the setKey calls cannot decide which is
  // reported.
  frame();
  EXPECT_EQ(input.firstKeyDown(), Key::Space) << "the lowest key first";
  frame();
  EXPECT_EQ(input.firstKeyDown(), std::nullopt) << "held keys are not pressed again";

  input.setGamepadConnected(true);
  input.setGamepadAxis(GamepadAxis::TriggerLeft, 1);
  frame();
  EXPECT_EQ(input.firstPadInputDown(), PadInput::LeftTrigger);
  // Y is up again by the time the frame runs, so the press must be remembered from the call
  // itself. The left trigger is still held and is not reported a second time.
  input.setGamepadButton(GamepadButton::Y, true);
  input.setGamepadButton(GamepadButton::Y, false);
  frame();
  EXPECT_EQ(input.firstPadInputDown(), PadInput::Y) << "a quick tap between two frames";
}

// Walks the enums from 0 to Count, so a new entry without a name that reads back, or without a
// label, fails here.
TEST(PadInputNames, StoredNamesRoundTrip) {
  for (int i = 0; i < static_cast<int>(PadInput::Count); ++i) {
    const auto p = static_cast<PadInput>(i);
    EXPECT_EQ(engine::padInputFromName(engine::padInputName(p)), p) << engine::padInputName(p);
    EXPECT_FALSE(engine::padInputLabel(p).empty());
  }
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const auto k = static_cast<Key>(i);
    EXPECT_EQ(engine::keyFromName(engine::keyName(k)), k) << engine::keyName(k);
    EXPECT_FALSE(engine::keyLabel(k).empty());
  }
  // The enumerator spelling "A" is not a stored name, and an unknown name gives no value instead
  // of some default input.
  for (const char* bad : {"", "A", "trigger", "left_stick"}) EXPECT_EQ(engine::padInputFromName(bad), std::nullopt) << bad;
}

}  // namespace
