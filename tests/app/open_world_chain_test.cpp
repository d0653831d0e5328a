// The open world played by the autopilot through the real game: each task of the chain is
// offered once the last one's result has been left, accepted by the pop-up's countdown, started
// from the briefing's button, driven to its last checkpoint and paid, in order; after the last
// one the chain starts again at task 1.
// Split in three runs of three tasks each (traffic off), so each run stays short.
#include <memory>

#include "ScenarioFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/shell/StoredKeys.h"

using nlohmann::json;

namespace {

constexpr double kTaskSecondsAllowed = 200;  // offer, briefing, intro, drive and end of one task

class OpenWorldChain : public ScenarioFixture {
 protected:
  std::unique_ptr<app::Session> session;
  json last;

  // The open world of a device whose chain stands at `task` (with the training seen after 0).
  void begin(int task) {
    if (task > 0) {
      engine::Log log;
      std::filesystem::create_directories(dataDir);
      auto store = engine::SettingsStore::openFile(dataDir / "settings.db", log);
      game::keys::LevelOpenWorld.set(*store, task);
      game::keys::Firsttime.set(*store, 1);
    }
    app::Options o;
    o.headless = true;
    o.offline = true;
    o.memoryMB = 2200;  // no traffic
    o.dataDir = dataDir;
    o.scene = "2";
    session = std::make_unique<app::Session>(o);
    ASSERT_FALSE(session->start(o.scene));
    run("wait 0.1\nautopilot on\nstate\n");
  }

  void run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(app::ScenarioRunner(*session, out, err).run(in), 0) << err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) last = json::parse(line);
  }
  std::string phase() { return last["level"]["phase"]; }
  int index() { return last["level"]["index"]; }

  // The next task is offered once the player drives on from the last one's result panel.
  void leaveTheResult() {
    if (phase() == "complete") run("tap LevelPanels/LevelComplete/Card/Continue\nstate\n");
  }

  // Plays the offered task to its payment, as a player who lets the pop-up accept and taps the
  // briefing's start button.
  void playTask(int expected) {
    ASSERT_EQ(index(), expected);
    leaveTheResult();
    const int coins = last["settings"]["Coins"].is_number() ? last["settings"]["Coins"].get<int>() : 0;
    bool started = false;
    auto paid = [&] { return phase() == "complete" && index() != expected; };
    for (double t = 0; t < kTaskSecondsAllowed && !paid(); t += 1) {
      run("wait 1\nstate\n");
      if (phase() == "briefing" && !started) {
        run("tap LevelPanels/Briefing/Card/Start\nstate\n");
        started = true;
      }
    }
    ASSERT_TRUE(paid()) << "task " << expected << " not completed in time";
    EXPECT_EQ(last["settings"]["Coins"], coins + 2000);
    const auto& events = last["logEvents"];
    EXPECT_NE(std::find(events.begin(), events.end(), json("open_mode_com_tsk_" + std::to_string(expected + 1))),
              events.end());
  }
};

TEST_F(OpenWorldChain, TheAutopilotCompletesTasksZeroToTwo) {
  begin(0);
  for (int task = 0; task <= 2; ++task) playTask(task);
  EXPECT_EQ(index(), 3);
  EXPECT_EQ(last["settings"]["LevelOpenWorld"], 3);
}

TEST_F(OpenWorldChain, TheAutopilotCompletesTasksThreeToFive) {
  begin(3);
  for (int task = 3; task <= 5; ++task) playTask(task);
  EXPECT_EQ(index(), 6);
  EXPECT_EQ(last["settings"]["LevelOpenWorld"], 6);
}

TEST_F(OpenWorldChain, TheAutopilotCompletesTasksSixToEightAndTheChainWrapsToOne) {
  begin(6);
  for (int task = 6; task <= 8; ++task) playTask(task);
  EXPECT_EQ(index(), 1);
  EXPECT_EQ(last["settings"]["LevelOpenWorld"], 1);
  leaveTheResult();
  EXPECT_EQ(last["texts"]["LevelPanels/TaskOffer/Task"], "SCHOOL ZONE");
}

}  // namespace
