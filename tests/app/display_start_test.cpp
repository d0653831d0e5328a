// The stored display options at the start of a run and from the menu's DISPLAY panel, headless.
#include "ScenarioFixture.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "game/shell/StoredKeys.h"

namespace {

using engine::QualityLevel;

class DisplayStartTest : public ScenarioFixture {
 protected:
  // Writes the save before any session opens it, so a test can begin with choices already made.
  // The size is an index, not pixels: 1 is 1600x900 and 2 is 1920x1080 in the checks below.
  void store(int fullscreen, int size, int vsync, int quality) {
    std::filesystem::create_directories(dataDir);
    engine::Log log;
    auto s = engine::SettingsStore::openFile(dataDir / "settings.db", log);
    game::keys::Fullscreen.set(*s, fullscreen);
    game::keys::WindowSize.set(*s, size);
    game::keys::VSync.set(*s, vsync);
    game::keys::GraphicsQuality.set(*s, quality);
  }
  // Goes through the real parser, so a flag under test takes the same path as in a normal start.
  // Refused arguments make the get throw and fail the test.
  app::Options headless(std::vector<const char*> args = {}) {
    args.insert(args.begin(), "patrol");
    args.push_back("--headless");
    auto parsed = app::parseCommandLine(static_cast<int>(args.size()), args.data());
    app::Options o = std::get<app::Options>(parsed);
    o.dataDir = dataDir;
    o.offline = true;
    return o;
  }
};

TEST_F(DisplayStartTest, TheStoredOptionsReachTheRendererAndTheDeviceAndTheCommandLineWinsForItsRun) {
  // Full screen, size index 2, vsync off, lowest quality: expected below as 1920x1080, true, false
  // and Low.
  store(1, 2, 0, 0);
  {
    // The session is never started here: the stored options must already be applied once it is
    // constructed. The block ends it before the next session opens the same data directory.
    app::Session session(headless());
    EXPECT_EQ(session.engine().module<engine::RenderModule>()->quality().level, QualityLevel::Low);
    EXPECT_EQ(session.engine().device().displayMode(), (engine::DisplayMode{1920, 1080, true, false}));
  }
  {
    // The stored full screen gives way too, not just the size, because --window asks for a window.
    app::Session session(headless({"--window", "800x600"}));
    EXPECT_EQ(session.engine().device().displayMode(), (engine::DisplayMode{800, 600, false, false}));
  }
  // The command line stored nothing: the next plain run opens as the player chose.
  app::Session session(headless());
  EXPECT_EQ(session.engine().device().displayMode(), (engine::DisplayMode{1920, 1080, true, false}));
}

TEST_F(DisplayStartTest, TheDisplayPanelStoresEachChoiceAndHandsItOnAtOnce) {
  app::Session session(headless({"--scene", "1"}));
  ASSERT_FALSE(session.start(std::string("1")));
  // The privacy and gift cards are dismissed first to reach the main panel. The three state
  // commands mark the points compared below: settings card, display panel after four choices, and
  // after Back.
  std::istringstream script(R"(
    wait 0.5
    tap PrivacyCanvas/PrivacyPanel/Card/Accept
    tap MenuCanvas/RewardsPanel/GiftCard/Continue
    tap MenuCanvas/MainPanel/Buttons/Settings
    state
    tap MenuCanvas/SettingsPanel/Card/Display
    tap MenuCanvas/DisplayPanel/Card/QualityLow
    tap MenuCanvas/DisplayPanel/Card/Window1600x900
    tap MenuCanvas/DisplayPanel/Card/VsyncOff
    tap MenuCanvas/DisplayPanel/Card/FullscreenOn
    state
    tap MenuCanvas/DisplayPanel/Card/Back
    state
  )");
  std::ostringstream out, err;
  ASSERT_EQ(app::ScenarioRunner(session, out, err).run(script), 0) << err.str();
  std::istringstream lines(out.str());
  auto shown = [](const nlohmann::json& state, const std::string& path) {
    const auto& v = state["visible"];
    return std::find(v.begin(), v.end(), path) != v.end();
  };
  std::string line[3];
  // Each state command prints one line of JSON, so the three lines arrive in script order. A
  // missing report leaves an empty line, which makes the parse below throw.
  for (auto& l : line) std::getline(lines, l);
  const auto settings = nlohmann::json::parse(line[0]), panel = nlohmann::json::parse(line[1]),
             back = nlohmann::json::parse(line[2]);

  EXPECT_TRUE(shown(settings, "MenuCanvas/SettingsPanel/Card/Display"));
  EXPECT_FALSE(settings["settings"].contains("GraphicsQuality")) << "nothing stored before a choice";

  // Read from the report taken before Back is tapped, so each choice must be stored by its own tap
  // and not on leaving the panel.
  EXPECT_EQ(panel["settings"]["GraphicsQuality"], 0);
  EXPECT_EQ(panel["settings"]["WindowSize"], 1);
  EXPECT_EQ(panel["settings"]["VSync"], 0);
  EXPECT_EQ(panel["settings"]["Fullscreen"], 1);
  EXPECT_TRUE(shown(panel, "MenuCanvas/DisplayPanel/Card/QualityLow/Selected/Check"));
  EXPECT_FALSE(shown(panel, "MenuCanvas/DisplayPanel/Card/QualityHigh/Selected/Check"));
  EXPECT_TRUE(shown(panel, "MenuCanvas/DisplayPanel/Card/Window1600x900/Selected/Check"));
  EXPECT_FALSE(shown(panel, "MenuCanvas/DisplayPanel/Card/Window1280x720/Selected/Check"));
  // Finding the text at position 0 is a prefix test, so the rest of the note can be reworded
  // freely.
  EXPECT_EQ(panel["texts"]["MenuCanvas/DisplayPanel/Card/QualityNote"].get<std::string>().rfind("For slower", 0), 0u);

  EXPECT_FALSE(shown(back, "MenuCanvas/DisplayPanel/Card"));
  EXPECT_TRUE(shown(back, "MenuCanvas/SettingsPanel/Card/Done")) << "back on the settings card";

  // The same session is asked, with no restart: the renderer and the device must have taken the
  // choices while running.
  EXPECT_EQ(session.engine().module<engine::RenderModule>()->quality().level, QualityLevel::Low);
  EXPECT_EQ(session.engine().device().displayMode(), (engine::DisplayMode{1600, 900, true, false}));
}

}  // namespace
