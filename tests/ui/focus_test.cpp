/*
 * Checks how gamepad and keyboard input moves and clicks the UI focus. The fixture lays out five
 * buttons; the tests press inputs through pad or directly on input, run frames so that ui reacts,
 * then read ui.selected() or the journal of button events. No button has the focus at the start,
 * so a test either spends one push to gain it or sets it by hand.
 */
#include "UiFixture.h"

using engine::GamepadButton;
using engine::Key;

namespace {

// A level-select grid on the menu canvas:   a  b  c
//                                            d     e(locked)
struct FocusTest : UiFixture {
  engine::SceneObject* menu = nullptr;
  engine::Button *a, *b, *c, *d, *e;
  void SetUp() override {
    UiFixture::SetUp();
    input.setGamepadConnected(true);
    menu = &canvas("Menu", 0);
    a = &button(*menu, "a", {-400, 200});
    b = &button(*menu, "b", {0, 200});
    c = &button(*menu, "c", {400, 200});
    d = &button(*menu, "d", {-400, -200});
    e = &button(*menu, "e", {400, -200});
    e->setInteractable(false);
  }
  // Down for one frame and up for the next, so two calls with the same button count as two pushes.
  void pad(GamepadButton button) {
    input.setGamepadButton(button, true);
    frame();
    input.setGamepadButton(button, false);
    frame();
  }
};

TEST_F(FocusTest, DpadMovesToTheNearestButtonThatWay) {
  pad(GamepadButton::DpadRight);
  EXPECT_EQ(ui.selected(), a) << "the first move lands on the top-left button";
  pad(GamepadButton::DpadRight);
  EXPECT_EQ(ui.selected(), b);
  pad(GamepadButton::DpadDown);
  EXPECT_EQ(ui.selected(), d) << "nothing straight below b: the nearest one below";
  pad(GamepadButton::DpadRight);
  EXPECT_EQ(ui.selected(), b) << "the locked button is skipped; b is the only one to the right";
  pad(GamepadButton::DpadUp);
  EXPECT_EQ(ui.selected(), b) << "nothing above: the focus stays";
}

TEST_F(FocusTest, StickMovesOncePerPush) {
  ui.setSelected(a);
  input.setGamepadAxis(engine::GamepadAxis::LeftX, 1);
  // Held for five frames, the stick still moves the focus just once, from a to b. The frame at 0
  // below is what lets the next push count.
  frame(5);
  EXPECT_EQ(ui.selected(), b);
  input.setGamepadAxis(engine::GamepadAxis::LeftX, 0);
  frame();
  input.setGamepadAxis(engine::GamepadAxis::LeftX, 1);
  frame();
  EXPECT_EQ(ui.selected(), c);
}

TEST_F(FocusTest, AAndReturnClickTheFocus) {
  ui.setSelected(c);
  pad(GamepadButton::A);
  input.setKey(Key::Return, true);
  frame();
  EXPECT_EQ(journal, (Lines{"c.press", "c.release", "c.click", "c.press", "c.release", "c.click"}));
}

TEST_F(FocusTest, FocusStaysOnTheTopCanvas) {
  auto& popup = canvas("Popup", 5);
  auto& ok = button(popup, "ok", {0, -450});
  ui.setSelected(b);
  pad(GamepadButton::DpadLeft);
  EXPECT_EQ(ui.selected(), &ok) << "the menu below is not the top canvas";
  popup.setActive(false);
  pad(GamepadButton::DpadLeft);
  EXPECT_EQ(ui.selected(), a);
}

TEST_F(FocusTest, ButtonsUnderAPanelAreOutOfReach) {
  // Spans x -600 to 600 and y 125 to 275, so d and e at y -200 stay clear. As the last child of
  // the menu it lies above the buttons.
  auto& cover = box(*menu, "lock", {0, 200}, {1200, 150});  // over a, b and c
  cover.addComponent<engine::Image>();
  pad(GamepadButton::DpadDown);
  EXPECT_EQ(ui.selected(), d);
  pad(GamepadButton::DpadUp);
  EXPECT_EQ(ui.selected(), d);
  ui.setSelected(a);
  pad(GamepadButton::A);
  EXPECT_TRUE(journal.empty()) << "a covered focus does not click";
}

}  // namespace
