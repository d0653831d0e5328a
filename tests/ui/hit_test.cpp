/*
 * Checks which UI element receives a pointer when several overlap. The fixture stacks two canvases
 * with a button each at the same spot; a test changes one thing, taps, and reads from the journal
 * which button was pressed, released and clicked. Where the element hit matters as well as the
 * button that reacts, the test asks ui.raycast, whose result names the graphic and the control
 * separately.
 */
#include "UiFixture.h"

#include <algorithm>
#include <functional>

#include "engine/ui/Text.h"

using engine::GraphicRaycaster;

namespace {

// Two canvases with a button each at the screen centre: "low" (sort 0) and "high" (sort 5).
struct HitTest : UiFixture {
  engine::SceneObject* low = nullptr;
  engine::SceneObject* high = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    high = &canvas("high", 5);  // created first: order comes from the sort order alone
    low = &canvas("low", 0);
    button(*low, "lowButton");
    button(*high, "highButton");
  }
};

TEST_F(HitTest, HigherSortOrderTakesThePointer) {
  tapAt(kCentre);
  EXPECT_EQ(journal, (Lines{"highButton.press", "highButton.release", "highButton.click"}));
}

// One row of the table below: a change to the fixture and the button that should then get the tap.
// Each row runs on a freshly built fixture, so changes do not add up.
struct PassThrough {
  const char* what;
  std::function<void(HitTest&)> change;
  const char* winner;
};

struct WhatLetsThePointerThrough : HitTest, ::testing::WithParamInterface<PassThrough> {};

TEST_P(WhatLetsThePointerThrough, ToTheCanvasBelow) {
  GetParam().change(*this);
  frame();
  tapAt(kCentre);
  // Exactly three entries means that one button took the whole tap; the check also keeps back()
  // off an empty journal.
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal.back(), std::string(GetParam().winner) + ".click");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhatLetsThePointerThrough,
    ::testing::Values(
        PassThrough{"nothing changed", [](HitTest&) {}, "highButton"},
        PassThrough{"raycaster disabled",
                    [](HitTest& t) { t.high->getComponent<GraphicRaycaster>()->setEnabled(false); }, "lowButton"},
        PassThrough{"canvas disabled", [](HitTest& t) { t.high->getComponent<engine::Canvas>()->setEnabled(false); },
                    "lowButton"},
        PassThrough{"button object inactive", [](HitTest& t) { t.high->findChild("highButton")->setActive(false); },
                    "lowButton"},
        PassThrough{"image not a raycast target",
                    [](HitTest& t) {
                      t.high->findChild("highButton")->getComponent<engine::Image>()->raycastTarget = false;
                    },
                    "lowButton"},
        PassThrough{"sort orders swapped", [](HitTest& t) { t.high->getComponent<engine::Canvas>()->sortOrder = -1; },
                    "lowButton"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "canvas disabled" becomes
      // "canvas_disabled". Keep the texts free of other punctuation and distinct from each other.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(HitTest, PanelOnAHigherCanvasBlocksEverythingBelow) {
  high->findChild("highButton")->setActive(false);
  panel(*high, "modal");
  tapAt(kCentre);
  // Far from the buttons, to show that the panel reaches the corner of the screen too.
  tapAt({10, 10});
  EXPECT_TRUE(journal.empty());
  ASSERT_TRUE(ui.raycast(kCentre));
  EXPECT_EQ(ui.raycast(kCentre)->graphic->object().name(), "modal");
  // The panel has no control to press, yet it still stops the pointer from reaching lowButton.
  EXPECT_EQ(ui.raycast(kCentre)->control, nullptr);
}

TEST_F(HitTest, LaterSiblingIsOnTopWithinACanvas) {
  auto& top = canvas("top", 9);
  button(top, "first");
  button(top, "second", {50, 0});  // overlaps the right half of "first"
  tapAt(kCentre + engine::Vec2(60, 0));
  // This point lies left of "second", so "first" gets the tap although it is lower in the stack.
  tapAt(kCentre - engine::Vec2(60, 0));
  EXPECT_EQ(journal, (Lines{"second.press", "second.release", "second.click", "first.press", "first.release",
                            "first.click"}));
}

TEST_F(HitTest, GraphicInsideAButtonPressesTheButton) {
  // The icon is a child of the button and lies over its centre. The raycast reports the icon as
  // the graphic, while the press goes to the button that holds it.
  auto& icon = box(*high->findChild("highButton"), "icon", {0, 0}, {40, 40});
  icon.addComponent<engine::Image>();
  tapAt(kCentre);
  EXPECT_EQ(journal.back(), "highButton.click");
  EXPECT_EQ(ui.raycast(kCentre)->graphic->object().name(), "icon");
}

TEST_F(HitTest, TextsLetPointersThroughUnlessAsked) {
  auto& top = canvas("top", 9);
  // Covers the centre on the topmost canvas, so the tap reaches highButton only if the text lets
  // it through.
  auto& label = box(top, "label", {0, 0}, {1000, 400}).addComponent<engine::Text>();
  label.text = "MISSION COMPLETE";
  tapAt(kCentre);
  EXPECT_EQ(journal.back(), "highButton.click");
  label.raycastTarget = true;
  EXPECT_EQ(ui.raycast(kCentre)->graphic, &label);
}

TEST_F(HitTest, NestedCanvasIsACanvasOfItsOwn) {
  auto& nested = low->createChild("nested");
  // Its parent canvas has sort order 0, below the 5 of "high". The nested button wins only because
  // 20 is compared on its own, not within the parent.
  nested.addComponent<engine::Canvas>().sortOrder = 20;
  nested.addComponent<GraphicRaycaster>();
  button(nested, "nestedButton");
  tapAt(kCentre);
  EXPECT_EQ(journal.back(), "nestedButton.click");
}

TEST_F(HitTest, EqualSortOrdersStackByWhenTheyWereEnabled) {
  high->getComponent<engine::Canvas>()->sortOrder = 0;
  tapAt(kCentre);
  EXPECT_EQ(journal.back(), "lowButton.click") << "low was enabled last";
  // Switching the object off and on enables its canvas again, now later than "low", which puts it
  // on top.
  high->setActive(false);
  high->setActive(true);
  tapAt(kCentre);
  EXPECT_EQ(journal.back(), "highButton.click");
}

TEST_F(HitTest, PointerOverUi) {
  EXPECT_TRUE(ui.isOverUi(kCentre));
  EXPECT_FALSE(ui.isOverUi({5, 5}));
}

}  // namespace
