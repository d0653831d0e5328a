/*
 * Checks the life of touches and the mouse pointer. Pointer samples are injected by id and read
 * after a frame: a finger goes from Began through Moved or Stationary to Ended, then leaves the
 * list. Id 0 is the mouse, which shows up in the pointers and mouse buttons but not among the
 * touches.
 */
#include "InputFixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

using PointersTest = InputFixture;

TEST_F(PointersTest, FingerGoesThroughItsPhasesAndIsGone) {
  input.setPointer(1, {100, 200}, true);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).id, 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.touch(0).position, Vec2(100, 200));

  // No new sample came, so the finger stays in the list as Stationary.
  frame();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);

  input.setPointer(1, {110, 190}, true);
  frame();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  // The delta is the new position less the last one: (110 - 100, 190 - 200).
  EXPECT_EQ(input.touch(0).deltaPosition, Vec2(10, -10));

  input.setPointer(1, {110, 190}, false);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.touch(0).id, -1) << "out of range reads as no touch";
}

TEST_F(PointersTest, QuickTapBeginsThenEndsNextFrame) {
  input.setPointer(2, {5, 5}, true);
  // Down and up fall in the same frame. Unlike a key tap, the two phases are spread over two
  // frames, because a touch holds one phase at a time.
  input.setPointer(2, {5, 5}, false);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PointersTest, SeveralFingersInIdOrder) {
  // Finger 3 lands first, yet touches are listed by id and not by arrival.
  input.setPointer(3, {30, 0}, true);
  input.setPointer(1, {10, 0}, true);
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).id, 1);
  EXPECT_EQ(input.touch(1).id, 3);
  input.setPointer(1, {10, 0}, false);
  // The first frame reports finger 1 as Ended and the second drops it, which moves finger 3 to
  // index 0.
  frame();
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).id, 3);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
}

TEST_F(PointersTest, MouseIsAPointerButNotATouch) {
  input.setPointer(0, {640, 360}, false);
  frame();
  EXPECT_EQ(input.mousePosition(), Vec2(640, 360));
  EXPECT_TRUE(input.pointers().empty()) << "hovering is no contact";

  input.setPointer(0, {640, 360}, true);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
  ASSERT_EQ(input.pointers().size(), 1u);
  EXPECT_TRUE(input.mouseButtonDown(0));
  EXPECT_TRUE(input.mouseButton(0));
  EXPECT_FALSE(input.mouseButton(1));

  // Released and moved in one sample: the button goes up and the position still follows.
  input.setPointer(0, {650, 360}, false);
  frame();
  EXPECT_TRUE(input.mouseButtonUp(0));
  EXPECT_FALSE(input.mouseButton(0));
  frame();
  EXPECT_FALSE(input.mouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), Vec2(650, 360)) << "the mouse keeps its position";
}

}  // namespace
