/*
 * Checks how anchors, pivots, sizes and canvas scale turn into screen rectangles. Positions and
 * anchors count y upwards, while the resulting rectangles count it downwards from the top of the
 * screen. Canvas sizes are in reference units, and multiplying by the scale factor gives pixels.
 * Tests change a property or the screen size and read the result straight away with no frame in
 * between, so the results must follow the current values.
 */
#include "UiFixture.h"

#include <cmath>

#include "engine/ui/UiLayout.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

using LayoutTest = UiFixture;

void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
}

TEST_F(LayoutTest, AnchoringAtFullHdAndAt720p) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect at1080, at720;
  };
  const float k = 720.0f / 1080;  // height matching scales everything by 2/3
  // In the bottom-left row the box covers 30 to 80 units above the bottom edge, which is y 1000 to
  // 1050 on a 1080 screen. In the row stretched with a margin the size is added to the anchor
  // span: 1920 - 40 = 1880 wide, centred, so x runs from 20 to 1900.
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
       {{860, 490}, {1060, 590}}, {{640 - 100 * k, 360 - 50 * k}, {640 + 100 * k, 360 + 50 * k}}},
      {"bottom-left corner, pivot at its own corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50},
       {{20, 1000}, {120, 1050}}, {{20 * k, 720 - 80 * k}, {120 * k, 720 - 30 * k}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {300, 100},
       {{1610, 10}, {1910, 110}}, {{1280 - 310 * k, 10 * k}, {1280 - 10 * k, 110 * k}}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
       {{20, 20}, {1900, 1060}}, {{20 * k, 20 * k}, {1280 - 20 * k, 720 - 20 * k}}},
      {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150},
       {{0, 930}, {1920, 1080}}, {{0, 720 - 150 * k}, {1280, 720}}},
  };
  auto& root = canvas("Canvas", 0);
  auto& rt = root.createChild("box").addComponent<RectTransform>();
  for (auto& c : cases) {
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    engine.device().setScreenSize(1920, 1080);
    expectRect(rt.screenRect(), c.at1080, std::string(c.what) + " at 1920 x 1080");
    engine.device().setScreenSize(1280, 720);
    expectRect(rt.screenRect(), c.at720, std::string(c.what) + " at 1280 x 720");
  }
}

TEST_F(LayoutTest, MatchBlendsBetweenWidthAndHeight) {
  auto& root = canvas("Canvas", 0);
  auto& c = *root.getComponent<engine::Canvas>();
  engine.device().setScreenSize(1440, 1080);  // 4:3, narrower than the reference
  c.matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(c.scaleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(c.size().x, 1440.0f);
  // Width matching gives 1440 / 1920 = 0.75, and the canvas is then 1080 / 0.75 = 1440 units high.
  c.matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(c.scaleFactor(), 0.75f);
  EXPECT_FLOAT_EQ(c.size().y, 1440.0f);
  // Halfway is the geometric mean of 0.75 and 1, about 0.866, not the plain average 0.875.
  c.matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(c.scaleFactor(), std::sqrt(0.75f), 1e-5);
  c.matchWidthOrHeight = 7;  // out of range means height
  EXPECT_FLOAT_EQ(c.scaleFactor(), 1.0f);
  engine.device().setScreenSize(0, 0);  // a minimised window still gives a usable scale
  EXPECT_GT(c.scaleFactor(), 0.0f);
}

// Expanded, the whole reference frame fits any window: a narrow window adds height, a wide one
// width, and a 16:9 one scales as with either match.
TEST_F(LayoutTest, AnExpandedCanvasKeepsTheWholeReferenceFrameInAnyWindow) {
  auto& root = canvas("Canvas", 0);
  auto& c = *root.getComponent<engine::Canvas>();
  // The smaller of the width and height ratios decides the scale. At 1024 x 768 they are 0.533 and
  // 0.711, so the canvas is 1920 units wide and 768 / 0.533 = 1440 high.
  c.screenMatch = engine::Canvas::ScreenMatch::Expand;
  const struct {
    int width, height;
    engine::Vec2 size;  // reference units
  } cases[] = {{1280, 720, {1920, 1080}}, {960, 540, {1920, 1080}}, {1024, 768, {1920, 1440}},
               {1280, 1024, {1920, 1536}}, {2560, 1080, {2560, 1080}}};
  for (const auto& w : cases) {
    engine.device().setScreenSize(w.width, w.height);
    EXPECT_NEAR(c.size().x, w.size.x, 0.01f) << w.width << " x " << w.height;
    EXPECT_NEAR(c.size().y, w.size.y, 0.01f) << w.width << " x " << w.height;
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndItsScale) {
  auto& root = canvas("Canvas", 0);
  auto& parent = box(root, "parent", {0, 0}, {400, 200});
  auto& child = box(parent, "child", {0, 0}, {100, 100});
  auto& childRt = *child.getComponent<RectTransform>();
  childRt.anchorMin = childRt.anchorMax = {1, 1};  // pinned to the parent's top-right
  childRt.pivot = {1, 1};
  auto& plain = child.createChild("no rect transform");
  // The parent covers x 760 to 1160 and y 440 to 640, so a 100-unit square in its top-right corner
  // starts at (1060, 440).
  expectRect(childRt.screenRect(), {{1060, 440}, {1160, 540}}, "pinned corner");
  expectRect(engine::screenRectOf(plain), childRt.screenRect(), "plain object fills its parent");

  parent.transform().setLocalScale({0.5f, 0.5f, 1});  // about the parent's centred pivot
  expectRect(childRt.screenRect(), {{1010, 490}, {1060, 540}}, "scaled with the parent");

  // Scale goes back to 1 first, so the next rectangle shows the move alone: 100 right, and 50 down
  // because the y is negative.
  parent.transform().setLocalScale({1, 1, 1});
  parent.getComponent<RectTransform>()->anchoredPosition = {100, -50};
  expectRect(childRt.screenRect(), {{1160, 490}, {1260, 590}}, "moved with the parent");
}

TEST_F(LayoutTest, OutsideACanvasThereIsNoRect) {
  auto& loose = scene->createObject("loose");
  auto& rt = loose.addComponent<RectTransform>();
  EXPECT_EQ(rt.screenRect(), Rect{});
}

}  // namespace
