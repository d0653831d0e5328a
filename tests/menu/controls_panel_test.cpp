// The controls panel's gamepad column, on the real menu scene.
#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "game/shell/StoredKeys.h"

namespace {

using engine::GamepadButton;

struct ControlsPanelTest : MenuFixture {
  const std::string card = "MenuCanvas/ControlsPanel/Card/";
  // With the notice answered and the return to the main panel requested beforehand, the menu opens
  // where Settings can be tapped. The stored values must be in place before startMenu() reads
  // them.
  void SetUp() override {
    MenuFixture::SetUp();
    game::keys::PrivacyPolicy.set(store(), 1);
    game::keys::BackToMain.set(store(), 1);
    startMenu();
    tap("MenuCanvas/MainPanel/Buttons/Settings");
    tap("MenuCanvas/SettingsPanel/Card/Controls");
    input.setGamepadConnected(true);
  }
  // The button is held for two frames and released for two, so each call is seen as a separate
  // press.
  void pad(GamepadButton b) {
    input.setGamepadButton(b, true);
    frames(2);
    input.setGamepadButton(b, false);
    frames(2);
  }
};

// Chosen with the gamepad itself: the A that picks the cell is not taken as the new button.
TEST_F(ControlsPanelTest, AGamepadCellTakesTheNextButtonAndSwaps) {
  // The pad presses whichever control is selected, so the cell is selected first and A then opens
  // it.
  ui.setSelected(at(card + "Boost/Pad").getComponent<engine::Button>());
  pad(GamepadButton::A);
  EXPECT_EQ(label(card + "Boost/Pad/Label"), "PRESS A BUTTON");
  pad(GamepadButton::Y);
  EXPECT_EQ(label(card + "Boost/Pad/Label"), "Y");
  EXPECT_EQ(label(card + "Siren/Pad/Label"), "Right shoulder") << "the siren took boost's old button";
  EXPECT_EQ(game::keys::BindBoost.get(store(), {}).pad, engine::PadInput::Y);
  EXPECT_EQ(game::keys::BindSiren.get(store(), {}).pad, engine::PadInput::RightShoulder);
}

TEST_F(ControlsPanelTest, AKeyCellIgnoresTheGamepadAndReopensWithTheStoredBindings) {
  tap(card + "Brake/AltKey");
  // The cell waits for a key, so X must leave it waiting; the J that follows is taken without
  // another tap.
  pad(GamepadButton::X);
  EXPECT_EQ(label(card + "Brake/AltKey/Label"), "PRESS A KEY");
  input.setKey(engine::Key::J, true);
  frames(2);
  input.setKey(engine::Key::J, false);
  EXPECT_EQ(label(card + "Brake/AltKey/Label"), "J");
  tap(card + "Back");
  EXPECT_FALSE(shown("MenuCanvas/ControlsPanel"));
  // The store is changed while the panel is closed. Showing K and an empty second key on reopening
  // proves that the cells are read from the store again.
  game::keys::BindBrake.set(store(), {engine::Key::K, std::nullopt, std::nullopt});
  tap("MenuCanvas/SettingsPanel/Card/Controls");
  EXPECT_EQ(label(card + "Brake/Key/Label"), "K");
  EXPECT_EQ(label(card + "Brake/AltKey/Label"), "-");
}

}  // namespace
