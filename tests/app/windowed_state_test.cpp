#include "ScenarioFixture.h"
#include "XvfbDisplay.h"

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

}  // namespace
