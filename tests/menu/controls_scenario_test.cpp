// The controls panel played as a player would: rebinding through the settings, then driving a
// level with the new key in the next run.
#include "../app/ScenarioFixture.h"

namespace {

using json = nlohmann::json;
using ControlsScenario = ScenarioFixture;

constexpr const char* kCell = "MenuCanvas/ControlsPanel/Card/";

// A path that is not in the state gives "?", so a comparison fails with that text instead of
// throwing.
std::string text(const json& state, const std::string& path) { return state["texts"].value(path, std::string("?")); }

// Options for a run that starts directly in the given scene: "1" is the menu, "4" the level driven
// below.
app::Options at(const char* scene) {
  app::Options o;
  o.offline = true;
  o.scene = scene;
  o.memoryMB = 2200;  // no traffic in the way
  return o;
}

TEST_F(ControlsScenario, AKeyBoundInTheMenuDrivesTheNextLevel) {
  const std::string accel = std::string(kCell) + "Accelerate/Key", brake = std::string(kCell) + "Brake/Key";
  const auto menu = run("wait 0.5\n"
                        "tap PrivacyCanvas/PrivacyPanel/Card/Accept\n"
                        "tap MenuCanvas/RewardsPanel/GiftCard/Continue\n"
                        "tap MenuCanvas/MainPanel/Buttons/Settings\n"
                        "tap MenuCanvas/SettingsPanel/Card/Controls\n"
                        "tap " + accel + "\nwait 0.1\nstate\n"
                        "key down escape\nwait 0.1\nkey up escape\nstate\n"
                        "tap " + accel + "\nwait 0.1\n"
                        "key down f11\nwait 0.1\nkey up f11\nstate\n"
                        "key down i\nwait 0.1\nkey up i\nstate\n"
                        "tap " + brake + "\nwait 0.1\nkey down i\nwait 0.1\nkey up i\nstate\n"
                        "tap " + std::string(kCell) + "Reset\nstate\n"
                        "tap " + accel + "\nwait 0.1\nkey down i\nwait 0.1\nkey up i\n"
                        "tap " + std::string(kCell) + "Back\nwait 0.1\nstate\n",
                        at("1"));
  ASSERT_EQ(menu.code, 0) << menu.errors;
  // The entries are used by index from here on, so a wrong count must stop the test.
  ASSERT_EQ(menu.states.size(), 7u);
  EXPECT_EQ(text(menu.states[0], accel + "/Label"), "PRESS A KEY");
  EXPECT_EQ(text(menu.states[1], accel + "/Label"), "Up") << "Escape cancels";
  EXPECT_EQ(text(menu.states[2], accel + "/Label"), "PRESS A KEY") << "F11 cannot be bound: still waiting";
  EXPECT_EQ(text(menu.states[3], accel + "/Label"), "I");
  // The stored value lists the key, the second key and the pad input. Only the first part changes.
  EXPECT_EQ(menu.states[3]["settings"]["BindAccelerate"], "i w right_trigger");
  EXPECT_EQ(text(menu.states[4], brake + "/Label"), "I");
  EXPECT_EQ(text(menu.states[4], accel + "/Label"), "Down") << "the two actions swapped";
  EXPECT_EQ(menu.states[4]["settings"]["BindAccelerate"], "down w right_trigger");
  EXPECT_EQ(text(menu.states[5], accel + "/Label"), "Up") << "reset";
  EXPECT_EQ(text(menu.states[5], brake + "/Label"), "Down");
  const json& back = menu.states[6];
  // Leaving the controls panel leads back to the settings panel, whose Done button is visible
  // again.
  EXPECT_EQ(std::count(back["visible"].begin(), back["visible"].end(), json("MenuCanvas/ControlsPanel")), 0);
  EXPECT_EQ(std::count(back["visible"].begin(), back["visible"].end(), json("MenuCanvas/SettingsPanel/Card/Done")), 1);
  EXPECT_EQ(back["settings"]["BindAccelerate"], "i w right_trigger");

  const auto level = run("wait 3\ntap LevelPanels/Briefing/Card/Start\nwait 30\n"
                         "key down up\nwait 2\nkey up up\nstate\n"
                         "key down i\nwait 3\nstate\n",
                         at("4"));
  ASSERT_EQ(level.code, 0) << level.errors;
  ASSERT_EQ(level.states.size(), 2u);
  EXPECT_EQ(level.states[0]["level"]["phase"], "driving");
  EXPECT_LT(level.states[0]["car"]["speed"].get<double>(), 2) << "Up no longer accelerates";
  EXPECT_GT(level.states[1]["car"]["speed"].get<double>(), 30) << "I does";
}

}  // namespace
