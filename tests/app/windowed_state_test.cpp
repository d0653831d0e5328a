#include "ScenarioFixture.h"
#include "XvfbDisplay.h"
#include "game/shell/DisplayOptions.h"

namespace {

using WindowedStateTest = ScenarioFixture;

// The same scenario in a window and headless ends in the same game state: the window only
// adds drawing and sound, never a different simulation.
TEST_F(WindowedStateTest, WindowAndHeadlessRunsAgree) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display";
  const std::string script = "wait 3.5\nstate\ntap PrivacyCanvas/PrivacyPanel/Card/Accept\nwait 1\nstate\n";
  app::Options headless;
  headless.offline = true;
  auto a = run(script, headless);
  std::filesystem::remove_all(dataDir);
  app::Options windowed = headless;
  windowed.headless = false;
  auto b = runWindowed(script, windowed);
  ASSERT_TRUE(b.windowed);
  ASSERT_EQ(a.code, b.code) << a.errors << b.errors;
  ASSERT_EQ(a.states.size(), b.states.size());
  for (std::size_t i = 0; i < a.states.size(); ++i) EXPECT_EQ(a.states[i], b.states[i]) << "state " << i;
}

// A window size picked in the options is applied to the open window at its next frame.
TEST_F(WindowedStateTest, AChosenWindowSizeResizesTheOpenWindow) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display";
  app::Options options;
  options.offline = true;
  options.dataDir = dataDir;
  app::Session session(options);
  ASSERT_TRUE(session.windowed());
  ASSERT_FALSE(session.start(std::string("1")));
  ASSERT_TRUE(session.step(app::Session::kHeadlessFrame));
  EXPECT_EQ(session.engine().device().screenWidth(), 1280);
  game::chooseWindowSize(session.engine(), 1);
  game::chooseVsync(session.engine(), false);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(session.step(app::Session::kHeadlessFrame));
  EXPECT_EQ(session.engine().device().screenWidth(), 1600);
  EXPECT_EQ(session.engine().device().screenHeight(), 900);
}

}  // namespace
