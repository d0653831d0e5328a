/*
 * Checks a slider's value rules and how pointers and child rectangles tie in with it. The fixture
 * builds one slider on a canvas and records in notified what onValueChanged reports, so tests can
 * tell a changed value from a reported one. Tests set values directly, or place a pointer and run
 * a frame to have it processed.
 */
#include "UiFixture.h"

#include <cmath>

#include "engine/ui/Slider.h"

using engine::Slider;
using engine::Vec2;

namespace {

struct SliderTest : UiFixture {
  Slider* slider = nullptr;
  std::vector<float> notified;
  void SetUp() override {
    UiFixture::SetUp();
    auto& o = box(canvas("Canvas", 0), "musicslider", {0, 0}, {1000, 40});  // pixels 460..1460
    o.addComponent<engine::Image>();
    slider = &o.addComponent<Slider>();
    slider->onValueChanged.add([this](float v) { notified.push_back(v); });
  }
};

TEST_F(SliderTest, NotifiesOnlyRealChanges) {
  struct Step {
    const char* what;
    float set;
    float value;
    bool notifies;
  };
  // The steps share one slider and depend on their order: 3 clamps to 1 and notifies, then 2
  // clamps to the same 1 and stays silent. NaN leaves the 0 of the step before.
  const std::vector<Step> steps = {
      {"a new value", 0.5f, 0.5f, true},
      {"the same value", 0.5f, 0.5f, false},
      {"above the range clamps", 3, 1, true},
      {"above the range again", 2, 1, false},
      {"below the range clamps", -1, 0, true},
      {"NaN is ignored", std::nanf(""), 0, false},
  };
  for (auto& s : steps) {
    std::size_t before = notified.size();
    slider->setValue(s.set);
    EXPECT_FLOAT_EQ(slider->value(), s.value) << s.what;
    EXPECT_EQ(notified.size(), before + (s.notifies ? 1 : 0)) << s.what;
    if (s.notifies) {
      EXPECT_FLOAT_EQ(notified.back(), s.value) << s.what;
    }
  }
}

TEST_F(SliderTest, WithoutNotifyStillChangesTheValue) {
  slider->setValueWithoutNotify(0.7f);
  EXPECT_FLOAT_EQ(slider->value(), 0.7f);
  EXPECT_TRUE(notified.empty());
  // Silence here shows that 0.7 was really stored: setting it again is no change.
  slider->setValue(0.7f);
  EXPECT_TRUE(notified.empty());
}

TEST_F(SliderTest, WholeNumbersRound) {
  slider->setRange(0, 10);
  slider->setWholeNumbers(true);
  // Results stay within the range after rounding: 12.7 ends at 10 and -2 at 0.
  const std::vector<std::pair<float, float>> cases = {{3.4f, 3}, {3.6f, 4}, {9.5f, 10}, {-2, 0}, {12.7f, 10}};
  for (auto [in, out] : cases) {
    slider->setValue(in);
    EXPECT_FLOAT_EQ(slider->value(), out) << in;
  }
  slider->setValue(4);
  notified.clear();
  slider->setValue(4.2f);  // rounds to what it already is
  EXPECT_TRUE(notified.empty());
}

TEST_F(SliderTest, NarrowingTheRangeClampsAndNotifies) {
  slider->setValue(0.9f);
  notified.clear();
  slider->setRange(0.2f, 0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(notified, std::vector<float>{0.5f});
  slider->setRange(1, 0);  // given backwards
  EXPECT_FLOAT_EQ(slider->minValue(), 0);
  EXPECT_FLOAT_EQ(slider->maxValue(), 1);
  slider->setWholeNumbers(true);
  // The limit wins over rounding: the value ends at 0.7, the upper bound, and not at 1.
  slider->setRange(0.2f, 0.7f);  // holds no whole number: the value stays clamped
  EXPECT_FLOAT_EQ(slider->value(), 0.7f);
}

TEST_F(SliderTest, PressAndDragFollowThePointer) {
  // 250 pixels into a width of 1000 gives 0.25.
  input.setPointer(1, {460 + 250, 540}, true);
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  input.setPointer(1, {460 + 750, 700}, true);  // off the slider vertically: still dragging
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // Far past the right end at 1460, so the value stops at the maximum.
  input.setPointer(1, {3000, 700}, true);
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  input.setPointer(1, {3000, 700}, false);
  frame();
  EXPECT_FALSE(slider->isPressed());
  // The release adds no entry, as the value was already 1.
  EXPECT_EQ(notified, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  auto& fill = slider->object().createChild("Fill").addComponent<engine::RectTransform>();
  auto& handle = slider->object().createChild("Handle").addComponent<engine::RectTransform>();
  slider->setFillRect(&fill);
  slider->setHandleRect(&handle);
  slider->setValue(0.3f);
  // The fill stretches from the left edge to the value, while both handle anchors sit at the
  // value, so the handle moves without being stretched sideways.
  EXPECT_EQ(fill.anchorMin, Vec2(0, 0));
  EXPECT_EQ(fill.anchorMax, Vec2(0.3f, 1));
  EXPECT_EQ(handle.anchorMin, Vec2(0.3f, 0));
  EXPECT_EQ(handle.anchorMax, Vec2(0.3f, 1));
}

TEST_F(SliderTest, VerticalRunsBottomToTop) {
  slider->horizontal = false;
  slider->object().getComponent<engine::RectTransform>()->sizeDelta = {40, 400};  // pixels 340..740
  // Pixel y grows downwards, so the value is measured up from the bottom edge: 100 of 400 pixels
  // is 0.25.
  input.setPointer(1, {960, 740 - 100}, true);
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

}  // namespace
