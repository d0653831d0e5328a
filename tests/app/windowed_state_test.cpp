#include "ScenarioFixture.h"
#include "XvfbDisplay.h"
#include <functional>

#include "app/StateReport.h"
#include "engine/render/RenderModule.h"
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

// A screenshot deep into a scene runs the frames before it as a headless run does, without
// drawing them, then draws its own frame: the picture shows the state headless play reaches.
TEST_F(WindowedStateTest, AScreenshotRunsTheFramesBeforeItWithoutDrawingThem) {
  if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display";
  constexpr double kAt = 2.0;
  const std::filesystem::path picture = dataDir / "at2.png";
  auto playTo = [&](app::Session& session, const std::function<void()>& eachFrame) {
    EXPECT_FALSE(session.start(std::string("1")));
    while (session.engine().time().unscaledTime() < kAt + 0.25) {
      EXPECT_TRUE(session.step(app::Session::kHeadlessFrame));
      eachFrame();
    }
    return nlohmann::json::parse(app::stateReport(session.engine()));
  };
  app::Options options;
  options.offline = true;
  options.dataDir = dataDir / "headless";
  options.headless = true;
  nlohmann::json headless;
  {
    app::Session session(options);
    headless = playTo(session, [] {});
  }
  options.headless = false;
  options.dataDir = dataDir / "windowed";
  app::Session session(options);
  ASSERT_TRUE(session.windowed());
  session.scheduleScreenshot(picture.string(), kAt);
  int framesDrawnEarly = 0;
  auto& render = *session.engine().module<engine::RenderModule>();
  const nlohmann::json windowed = playTo(session, [&] {
    const double t = session.engine().time().unscaledTime();
    if (t < kAt - 0.5 && !render.frame().views.empty()) ++framesDrawnEarly;
  });
  EXPECT_EQ(framesDrawnEarly, 0);
  EXPECT_FALSE(render.frame().views.empty()) << "the picture's frame is drawn";
  EXPECT_TRUE(session.screenshotTaken());
  EXPECT_FALSE(session.screenshotError()) << *session.screenshotError();
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
  EXPECT_EQ(headless, windowed);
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
