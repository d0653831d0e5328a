// The menu played as a player would, through the scenario runner on a fresh data folder.
#include "../app/ScenarioFixture.h"
#include "content/city/CarCatalogue.h"
#include "content/city/DataFiles.h"

namespace {

using MenuScenario = ScenarioFixture;

TEST_F(MenuScenario, FromTheSplashToTheLoadingScreenOfTheFirstStoryLevel) {
  // Reads the price from the game's own catalogue, so the coins expected below follow the data.
  const auto catalogue = content::CarCatalogue::load(content::dataFile("cars.json"));
  const auto* second = catalogue.car(1);
  ASSERT_NE(second, nullptr);
  // 1000 seeded coins and the gift make 2000. A dearer second car would make the Buy step fail, so
  // the test stops here with the reason.
  ASSERT_LE(second->price, 2000) << "the seed coins and the gift buy the second car";
  app::Options options;
  options.offline = true;
  // The script takes four states: the menu with the notice up, the moment after the level is
  // tapped, half a second later and three seconds after that. The notice has to be accepted first
  // because it covers the gift box.
  const auto result = run(R"(
    wait 3.5
    state
    tap PrivacyCanvas/PrivacyPanel/Card/Accept
    tap MenuCanvas/RewardsPanel/GiftCard/GiftBox
    wait 6
    tap MenuCanvas/RewardsPanel/GiftCard/Continue
    tap MenuCanvas/MainPanel/Buttons/Settings
    tap MenuCanvas/SettingsPanel/Card/ControlRight
    tap MenuCanvas/SettingsPanel/Card/Done
    tap MenuCanvas/MainPanel/Buttons/Play
    tap MenuCanvas/GaragePanel/Next
    tap MenuCanvas/GaragePanel/Buy
    tap MenuCanvas/GaragePanel/Play
    tap MenuCanvas/ModePanel/Story
    tap MenuCanvas/StoryLevels/Grid/Level1
    state
    wait 0.5
    state
    wait 3
    state
  )", options);
  ASSERT_EQ(result.code, 0) << result.errors;
  // The states are read by index below, so their number must be right.
  ASSERT_EQ(result.states.size(), 4u);

  const auto& menu = result.states[0];
  EXPECT_EQ(menu["scene"]["index"], 1);
  const auto& visible = menu["visible"];
  // The notice is up on a fresh folder.
  EXPECT_NE(std::find(visible.begin(), visible.end(), "PrivacyCanvas/PrivacyPanel/Card/Accept"), visible.end());

  const auto& loading = result.states[1];
  // A car costing 1500, for example, would leave 500.
  EXPECT_EQ(loading["settings"]["Coins"], 2000 - second->price);  // the seed coins and the gift, less the car
  EXPECT_EQ(loading["settings"]["VehicleStatus1"], 1);
  EXPECT_EQ(loading["settings"]["SelectedCar"], 1);
  EXPECT_EQ(loading["settings"]["ControlSide"], 1);
  // Levels are stored from 0, so the button named Level1 stores 0.
  EXPECT_EQ(loading["settings"]["Level"], 0);
  const auto& shown = loading["visible"];
  EXPECT_NE(std::find(shown.begin(), shown.end(), "MenuCanvas/LoadingScreen/Title"), shown.end());

  // By now the loading screen has given way to the level's own scene.
  EXPECT_EQ(result.states[2]["scene"]["index"], 4);
  const auto& events = result.states[2]["logEvents"];
  for (const char* e : {"privacy_accept_clk", "home_setting_clk", "home_play_btn_clk", "garage_screen_appear",
                        "Current_Selected_VehicleNo_1", "police_car_selected", "story_mode_clk", "Story_mode_strt_lvl_0"})
    EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;

  // The first story level's briefing, with the bought car under the player.
  const auto& briefing = result.states[3];
  const auto& up = briefing["visible"];
  EXPECT_NE(std::find(up.begin(), up.end(), "LevelPanels/Briefing/Card/Start"), up.end());
  EXPECT_EQ(briefing["level"]["mode"], "story");
  EXPECT_EQ(briefing["level"]["index"], 0);
  EXPECT_EQ(briefing["level"]["phase"], "briefing");
  // The level has put a car under the player before the briefing is answered.
  EXPECT_FALSE(briefing["car"].is_null());
}

}  // namespace
