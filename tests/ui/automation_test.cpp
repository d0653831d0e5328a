/*
 * Drives controls through the tap, press, release and visiblePaths calls and checks what comes
 * back. A successful call returns an empty optional, and a refused one returns a sentence that
 * begins with the control's path. The journal gathers the resulting events in order, so a test
 * acts first and then compares the whole list. Events are not cleared within a test, so the
 * expected list covers everything since setup.
 */
#include "UiFixture.h"

#include <cmath>

#include "engine/ui/Opacity.h"
#include "engine/ui/Text.h"


namespace {

struct AutomationTest : UiFixture {
  engine::SceneObject* hud = nullptr;
  engine::Button* pause = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    hud = &canvas("InGameCanvas", 0);
    pause = &button(*hud, "pause");
  }
};

TEST_F(AutomationTest, TapActsLikeAPointer) {
  EXPECT_EQ(ui.tap(*pause), std::nullopt);
  EXPECT_EQ(journal, (Lines{"pause.press", "pause.release", "pause.click"}));
  EXPECT_EQ(ui.selected(), pause);
}

TEST_F(AutomationTest, TapIsRefusedWithAReason) {
  struct Case {
    const char* what;
    std::function<void(AutomationTest&)> change;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"inactive", [](AutomationTest& t) { t.pause->object().setActive(false); }, "InGameCanvas/pause is not active"},
      {"disabled", [](AutomationTest& t) { t.pause->setEnabled(false); }, "InGameCanvas/pause is disabled"},
      {"not interactable", [](AutomationTest& t) { t.pause->setInteractable(false); },
       "InGameCanvas/pause is not interactable"},
      {"raycaster off", [](AutomationTest& t) { t.hud->getComponent<engine::GraphicRaycaster>()->setEnabled(false); },
       "InGameCanvas/pause is on a canvas that takes no input"},
      {"canvas off", [](AutomationTest& t) { t.hud->getComponent<engine::Canvas>()->setEnabled(false); },
       "InGameCanvas/pause is on no enabled canvas"},
      {"nothing to hit", [](AutomationTest& t) { t.pause->targetGraphic()->raycastTarget = false; },
       "InGameCanvas/pause has no raycast target at its centre"},
      {"covered by a panel above",
       [](AutomationTest& t) { t.panel(t.canvas("LevelPausePannel", 3), "background"); },
       "InGameCanvas/pause is covered by LevelPausePannel/background"},
  };
  // The rows share one button, so the settings are restored after each row; a leftover one could
  // be reported in place of the next reason. The covering panel is not removed by these steps, so
  // its row has to stay last.
  for (auto& c : cases) {
    c.change(*this);
    EXPECT_EQ(ui.tap(*pause), std::optional<std::string>(c.error)) << c.what;
    EXPECT_TRUE(journal.empty()) << c.what;
    // undo
    pause->object().setActive(true);
    pause->setEnabled(true);
    pause->setInteractable(true);
    pause->targetGraphic()->raycastTarget = true;
    hud->getComponent<engine::GraphicRaycaster>()->setEnabled(true);
    hud->getComponent<engine::Canvas>()->setEnabled(true);
  }
}

TEST_F(AutomationTest, PressHoldsUntilReleased) {
  ASSERT_EQ(ui.press(*pause), std::nullopt);
  // A refused second press adds no event: the journal below still holds a single press.
  EXPECT_EQ(ui.press(*pause), std::optional<std::string>("InGameCanvas/pause is already pressed"));
  frame(10);  // no real pointer is down, yet the hold survives
  EXPECT_TRUE(pause->isPressed());
  EXPECT_EQ(ui.release(*pause), std::nullopt);
  EXPECT_EQ(journal, (Lines{"pause.press", "pause.release", "pause.click"}));
  EXPECT_EQ(ui.release(*pause), std::optional<std::string>("InGameCanvas/pause is not pressed"));
}

TEST_F(AutomationTest, HeldControlThatGoesAwayIsReleased) {
  ASSERT_EQ(ui.press(*pause), std::nullopt);
  // The canvas goes inactive, not the button itself, so the hold has to end through the parent.
  // The release comes without a click, so hiding a held control does not trigger its action.
  hud->setActive(false);
  frame();
  EXPECT_EQ(journal, (Lines{"pause.press", "pause.release"}));
  EXPECT_TRUE(ui.release(*pause).has_value());
}

TEST_F(AutomationTest, VisiblePathsInDrawOrder) {
  auto& menu = canvas("Menu", 2);
  button(menu, "play");
  auto& label = box(*hud, "coins", {0, 300}).addComponent<engine::Text>();
  label.text = "1000";
  box(*hud, "empty", {0, -300});  // carries no graphic
  auto& hidden = button(*hud, "hidden");
  hidden.object().setActive(false);
  auto& off = canvas("Off", 9);
  button(off, "unseen");
  off.getComponent<engine::Canvas>()->setEnabled(false);

  // Canvases come in the order of their numbers, 0 before 2, and within the first one the button
  // precedes the label created after it. The inactive button and the one on the disabled canvas
  // are left out.
  EXPECT_EQ(ui.visiblePaths(), (Lines{"InGameCanvas/pause", "InGameCanvas/coins", "Menu/play"}));
  label.setEnabled(false);
  EXPECT_EQ(ui.visiblePaths(), (Lines{"InGameCanvas/pause", "Menu/play"}));
}

// A faded-out control is not seen but still answers a tap, with everything under it.
TEST_F(AutomationTest, FadedOutControlsAreNotVisibleButStillTakeTaps) {
  auto& opacity = pause->object().addComponent<engine::Opacity>();
  auto& caption = box(pause->object(), "caption", {0, 0}).addComponent<engine::Text>();
  caption.text = "II";
  opacity.setAlpha(0.4f);
  EXPECT_EQ(ui.visiblePaths(), (Lines{"InGameCanvas/pause", "InGameCanvas/pause/caption"})) << "partly faded is seen";
  opacity.setAlpha(0);
  EXPECT_EQ(ui.visiblePaths(), Lines{});
  EXPECT_EQ(ui.tap(*pause), std::nullopt);
  EXPECT_EQ(journal, (Lines{"pause.press", "pause.release", "pause.click"}));
  // NaN fails ordered comparisons, so a plain range clamp could let it through.
  opacity.setAlpha(std::nanf(""));
  EXPECT_EQ(opacity.alpha(), 1.0f) << "not a number reads as fully shown";
}

}  // namespace
