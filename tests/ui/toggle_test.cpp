/*
 * Checks on/off switches, alone and in a group that keeps one of them on. The toggle helper builds
 * a clickable switch and logs its changes by name, so tests can compare both the state and the
 * order of notifications after taps and direct calls.
 */
#include "UiFixture.h"

#include "engine/ui/Toggle.h"

using engine::Toggle;
using engine::ToggleGroup;

namespace {

struct ToggleTest : UiFixture {
  engine::SceneObject* root = nullptr;
  std::vector<std::string> changes;
  void SetUp() override {
    UiFixture::SetUp();
    root = &canvas("Canvas", 0);
  }
  Toggle& toggle(const std::string& name, engine::Vec2 position) {
    auto& o = box(*root, name, position);
    o.addComponent<engine::Image>();
    auto& t = o.addComponent<Toggle>();
    // The name is captured by value because the listener outlives this call, and the caller's
    // string may be a temporary.
    t.onValueChanged.add([this, name](bool on) { changes.push_back(name + (on ? ".on" : ".off")); });
    return t;
  }
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckMark) {
  auto& t = toggle("sound", {0, 0});
  auto& check = box(t.object(), "check", {0, 0}, {20, 20}).addComponent<engine::Image>();
  t.setGraphic(&check);
  ASSERT_TRUE(t.isOn());
  tapAt(kCentre);
  EXPECT_FALSE(t.isOn());
  EXPECT_FALSE(check.enabled());
  tapAt(kCentre);
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(check.enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"sound.off", "sound.on"}));
  // Already on, so this reports nothing; the next call does change the state, but silently. The
  // count therefore stays at 2.
  t.setIsOn(true);
  t.setIsOnWithoutNotify(false);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  auto& group = root->addComponent<ToggleGroup>();
  auto& left = toggle("left", {-300, 0});
  auto& right = toggle("right", {300, 0});
  left.setGroup(&group);
  right.setGroup(&group);  // joins with one already on: turns off
  EXPECT_TRUE(left.isOn());
  EXPECT_FALSE(right.isOn());

  tapAt(kCentre + engine::Vec2(300, 0));
  EXPECT_TRUE(right.isOn());
  EXPECT_FALSE(left.isOn());
  tapAt(kCentre + engine::Vec2(300, 0));  // clicking the one that is on keeps it on
  EXPECT_TRUE(right.isOn());
  // The toggle that loses its place reports before the one that was clicked.
  EXPECT_EQ(changes, (std::vector<std::string>{"left.off", "right.on"})) << "joining turned it off silently";

  // With this set, clicking the toggle that is on turns it off and may leave the group with none
  // on.
  group.allowSwitchOff = true;
  tapAt(kCentre + engine::Vec2(300, 0));
  EXPECT_FALSE(group.anyTogglesOn());
}

}  // namespace
