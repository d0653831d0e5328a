/*
 * Feeds pointer states into the input module and checks which press, release and click events
 * buttons send. A pointer change takes effect when the next frame runs, so the tests alternate
 * setPointer and frame. The fixture's button helper writes each event to the journal, whose exact
 * contents show both missing and repeated events. A press is followed by one release, and a click
 * comes only when the finger lifts on a button that can still take it.
 */
#include "UiFixture.h"

using engine::Color;
using engine::Vec2;

namespace {

struct ButtonTest : UiFixture {
  engine::SceneObject* root = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    root = &canvas("Canvas", 0);
  }
};

TEST_F(ButtonTest, PressHoldsAcrossFramesUntilLifted) {
  auto& b = button(*root, "gas");
  input.setPointer(1, kCentre, true);
  frame();
  EXPECT_EQ(journal, Lines{"gas.press"});
  EXPECT_TRUE(b.isPressed());
  frame(5);
  // The default button is 200 by 100 pixels, so it reaches 100 to each side and 50 up and down. An
  // offset of 20 and 10 is still well inside.
  input.setPointer(1, kCentre + Vec2(20, 10), true);  // wiggling on the pedal keeps it down
  frame();
  EXPECT_TRUE(b.isPressed());
  input.setPointer(1, kCentre, false);
  frame();
  EXPECT_FALSE(b.isPressed());
  EXPECT_EQ(journal, (Lines{"gas.press", "gas.release", "gas.click"}));
}

TEST_F(ButtonTest, SlidingOffReleasesWithoutAClick) {
  auto& b = button(*root, "gas");
  input.setPointer(1, kCentre, true);
  frame();
  // The button covers x 860 to 1060 and y 490 to 590, so this pixel is far outside it.
  input.setPointer(1, {100, 100}, true);
  frame();
  EXPECT_FALSE(b.isPressed());
  EXPECT_EQ(journal, (Lines{"gas.press", "gas.release"}));
  input.setPointer(1, kCentre, true);  // coming back does not press again
  frame();
  input.setPointer(1, kCentre, false);
  frame();
  EXPECT_EQ(journal, (Lines{"gas.press", "gas.release"}));
}

TEST_F(ButtonTest, NotInteractableTakesNothingButStillBlocks) {
  // This canvas sorts below the root's and its button lies at the same spot. Had the locked button
  // let the tap through, "below" would show up in the journal.
  auto& under = canvas("under", -1);
  button(under, "below");
  auto& b = button(*root, "locked");
  b.setInteractable(false);
  tapAt(kCentre);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(b.targetGraphic()->tint(), b.disabledTint);
  b.setInteractable(true);
  EXPECT_EQ(b.targetGraphic()->tint(), Color{});
  tapAt(kCentre);
  EXPECT_EQ(journal.back(), "locked.click");
}

TEST_F(ButtonTest, TurningNonInteractableWhilePressedReleases) {
  auto& b = button(*root, "gas");
  input.setPointer(1, kCentre, true);
  frame();
  EXPECT_EQ(b.targetGraphic()->tint(), b.pressedTint);
  // No frame runs between this and the lift, so the button is locked before the lift is handled.
  // It gets its release but no click.
  b.setInteractable(false);
  input.setPointer(1, kCentre, false);
  frame();
  EXPECT_EQ(journal, (Lines{"gas.press", "gas.release"}));
}

TEST_F(ButtonTest, HidingTheControlsWhileHeldReleasesOnce) {
  auto& layout = box(*root, "rightcontrols", {0, 0}, {1920, 1080});
  auto& gas = button(layout, "gas");
  input.setPointer(1, kCentre, true);
  frame();
  layout.setActive(false);
  // Hiding the parent ends the press at once, without waiting for a frame. Neither the later lift
  // nor showing the controls again may add a second release.
  EXPECT_FALSE(gas.isPressed());
  frame();
  input.setPointer(1, kCentre, false);
  frame();
  layout.setActive(true);
  frame();
  EXPECT_EQ(journal, (Lines{"gas.press", "gas.release"}));
}

TEST_F(ButtonTest, TwoFingersHoldTwoPedals) {
  auto& brake = button(*root, "brake", {-400, 0});
  auto& gas = button(*root, "gas", {400, 0});
  // The pedals are centred at x 560 and 1360, and each is held by its own pointer id, so lifting
  // one finger leaves the other press alone.
  input.setPointer(1, kCentre - Vec2(400, 0), true);
  input.setPointer(2, kCentre + Vec2(400, 0), true);
  frame();
  EXPECT_TRUE(brake.isPressed());
  EXPECT_TRUE(gas.isPressed());
  input.setPointer(1, kCentre - Vec2(400, 0), false);
  frame();
  EXPECT_FALSE(brake.isPressed());
  EXPECT_TRUE(gas.isPressed());
}

TEST_F(ButtonTest, SecondFingerOnAHeldButtonChangesNothing) {
  auto& gas = button(*root, "gas");
  input.setPointer(1, kCentre, true);
  frame();
  // The press belongs to the finger that began it. The second finger adds no press, and its lift
  // does not end the hold.
  input.setPointer(2, kCentre, true);
  frame();
  input.setPointer(2, kCentre, false);
  frame();
  EXPECT_TRUE(gas.isPressed());
  EXPECT_EQ(journal, Lines{"gas.press"});
}

TEST_F(ButtonTest, MouseClicksLikeAFinger) {
  button(*root, "play");
  // Pointer 0 stands for the mouse and takes the same path as a finger.
  input.setPointer(0, kCentre, true);
  frame();
  input.setPointer(0, kCentre, false);
  frame();
  EXPECT_EQ(journal.back(), "play.click");
}

TEST_F(ButtonTest, HandlerEndsWithItsOwner) {
  auto& b = button(*root, "pause");
  auto& listener = scene->createObject("listener");
  int calls = 0;
  // The handler is tied to the listener object, not to the button, so destroying the listener
  // removes it.
  b.onClick.add(listener, [&] { ++calls; });
  tapAt(kCentre);
  EXPECT_EQ(calls, 1);
  engine.destroy(listener);
  frame();
  tapAt(kCentre);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(b.onClick.size(), 1u) << "the journal's own handler lives on";
}

TEST_F(ButtonTest, PressHandlerThatHidesTheButtonEndsThePressCleanly) {
  auto& b = button(*root, "open");
  // The button vanishes in the middle of its own press event. The release must still arrive
  // exactly once, and the lift a frame later must not add a click.
  b.onPress.add([&] { b.object().setActive(false); });
  tapAt(kCentre);
  EXPECT_EQ(journal, (Lines{"open.press", "open.release"}));
  EXPECT_FALSE(b.isPressed());
}

}  // namespace
