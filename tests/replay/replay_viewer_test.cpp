// WATCH REPLAY: the viewer plays a kept run in its level's scene. Whatever the player does in it
// (pause, the speeds, seeking back and forth, the orbit camera) the run is the run recorded; the
// player's own data is left as it was and no ad shows.
#include <fstream>

#include "../app/ChildGame.h"
#include "ReplayRunsFixture.h"
#include "app/ReplayViewer.h"
#include "app/ReplayViewerScript.h"
#include "game/level/PlaySceneManager.h"
#include "game/replay/ReplayRecorder.h"

namespace {

constexpr const char* kAutopilot = "wait 3\ntap LevelPanels/Briefing/Card/Start\nautopilot on\n";
constexpr const char* kWatchReplay = "tap LevelPanels/LevelComplete/Card/WatchReplay\n";

// The parts of the state a replay must end in as the run did.
const char* const kRunParts[] = {"frame", "time", "level", "car", "settings", "actors", "cameras", "visible", "texts"};

class ReplayViewerTest : public ReplayRuns {
 protected:
  app::Options viewerOptions() const {
    app::Options o = options();
    o.offline = false;  // the viewer goes offline by itself
    return o;
  }
  // Plays the viewer frame by frame (1/60 s shown) until the run's end.
  static json playToEnd(app::ReplayViewer& viewer) {
    constexpr int kShownAtMost = 400 * 60 * 2;
    for (int i = 0; i < kShownAtMost && !viewer.atEnd() && !viewer.wentAstray(); ++i)
      viewer.show(app::Session::kHeadlessFrame);
    EXPECT_FALSE(viewer.wentAstray()) << *viewer.wentAstray();
    return json::parse(viewer.watchedState());
  }
  static void expectSameRun(const json& watched, const json& recorded) {
    for (const char* part : kRunParts) EXPECT_EQ(watched[part], recorded[part]) << part;
  }
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> dataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    return files;
  }
};

TEST_F(ReplayViewerTest, WatchReplayOnTheResultPanelPlaysTheRunJustPlayedToItsEnd) {
  std::filesystem::path asked;
  game::ReplayRecorder::watcher = [&](const std::filesystem::path& run) { asked = run; };
  const Recorded run = record(game::scenes::kArcade, 1, kAutopilot, game::KeptRun::Last, false, kWatchReplay);
  game::ReplayRecorder::watcher = {};
  ASSERT_EQ(run.state["level"]["phase"], "complete");
  ASSERT_EQ(asked, run.file) << "the panel asks for the run just played";
  app::ReplayViewer viewer(viewerOptions(), asked);
  ASSERT_FALSE(viewer.refusal()) << *viewer.refusal();
  expectSameRun(playToEnd(viewer), run.state);
}

// Pressed in the very frame the card comes, before the recorder has seen the outcome, WATCH REPLAY
// still shows that run (kept there and then), not an older one or none.
TEST_F(ReplayViewerTest, WatchReplayPressedAsTheCardComesShowsThatRun) {
  std::filesystem::path asked;
  game::ReplayRecorder::watcher = [&](const std::filesystem::path& run) { asked = run; };
  json outcome;
  {
    app::Session session(options());
    ASSERT_FALSE(session.start(std::to_string(game::scenes::kArcade)).has_value());
    std::istringstream in(kAutopilot);
    std::ostringstream out, err;
    ASSERT_EQ(app::ScenarioRunner(session, out, err).run(in), 0) << err.str();
    auto phase = [] { return game::PlaySceneManager::current()->phase(); };
    for (int i = 0; i < 320 * 60 && phase() != game::PlayPhase::Complete; ++i) session.step(app::Session::kHeadlessFrame);
    ASSERT_EQ(phase(), game::PlayPhase::Complete);
    outcome = json::parse(app::stateReport(session.engine()));
    ASSERT_FALSE(session.useControl("tap", std::string("LevelPanels/LevelComplete/Card/") + "WatchReplay"));
  }
  game::ReplayRecorder::watcher = {};
  ASSERT_FALSE(asked.empty()) << "the run was kept as the card was pressed";
  app::ReplayViewer viewer(viewerOptions(), asked);
  ASSERT_FALSE(viewer.refusal()) << *viewer.refusal();
  expectSameRun(playToEnd(viewer), outcome);
}

// Each speed runs the recorded frames as they were, only more or fewer of them per shown frame;
// pausing (frames drawn again, not run) and the orbit camera change nothing of the run.
TEST_F(ReplayViewerTest, EverySpeedPausesAndTheOrbitCameraEndInTheRecordedState) {
  const Recorded run = record(game::scenes::kArcade, 0, kAutopilot);
  for (std::size_t speed = 0; speed < app::ReplayViewer::kSpeeds.size(); ++speed) {
    SCOPED_TRACE(app::ReplayViewer::kSpeeds[speed]);
    app::ReplayViewer viewer(viewerOptions(), run.file);
    viewer.setSpeed(speed);
    for (int i = 0; i < 600; ++i) viewer.show(app::Session::kHeadlessFrame);
    viewer.setPaused(true);
    viewer.setCamera(app::ReplayViewer::Camera::Orbit);
    const std::uint32_t pausedAt = viewer.frame();
    for (int i = 0; i < 120; ++i) viewer.show(app::Session::kHeadlessFrame);
    EXPECT_EQ(viewer.frame(), pausedAt) << "paused, no frame runs";
    viewer.setPaused(false);
    expectSameRun(playToEnd(viewer), run.state);
  }
}

// Seeking back plays the run again from its start: the state at a frame is the same however it
// was reached, and so is the end.
TEST_F(ReplayViewerTest, SeekingBackThenForwardGivesTheStateOfPlayingStraightThrough) {
  const Recorded run = record(game::scenes::kArcade, 0, kAutopilot);
  std::uint32_t early = 0, late = 0;
  json atEarly, atEnd;
  {
    app::ReplayViewer straight(viewerOptions(), run.file);  // one game at a time
    early = straight.frameCount() / 4;
    late = straight.frameCount() * 3 / 4;
    straight.seekTo(early);
    atEarly = json::parse(straight.watchedState());
    atEnd = playToEnd(straight);
  }
  app::ReplayViewer seeking(viewerOptions(), run.file);
  seeking.seekTo(late);
  seeking.seekTo(early);
  EXPECT_EQ(seeking.frame(), early);
  const json back = json::parse(seeking.watchedState());
  for (const char* part : kRunParts) EXPECT_EQ(back[part], atEarly[part]) << part;
  seeking.seekTo(late);
  expectSameRun(playToEnd(seeking), atEnd);
  expectSameRun(atEnd, run.state);
}

// The player's keys and mouse drive the viewer (a script of them, as in a window) and never the
// run: driving keys held through most of it, clicks and drags on the picture change nothing of it.
TEST_F(ReplayViewerTest, TheKeysAndTheMouseDriveTheViewerNotTheRun) {
  const Recorded run = record(game::scenes::kArcade, 0, kAutopilot);
  const auto script = dataDir / "viewer.txt";
  std::ofstream(script) << "wait 2\nkey down space\nkey up space\nstate\n"
                           "key down up\nkey down down\nwait 1\nclick 640 360\ndrag 600 300 900 200\ntap Orbit\n"
                           "key down a\nwait 0.5\nkey up a\nstate\n"
                           "key down space\nkey up space\ntap Speed4\nseek 0.6\nseek 0.3\nkey down right\nkey up right\n"
                           "end\nstate\n";
  app::ReplayViewer viewer(viewerOptions(), run.file);
  std::ostringstream out, err;
  ASSERT_EQ(app::runViewerScript(viewer, script.string(), out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string paused, stillPaused, ended;
  std::getline(lines, paused);
  std::getline(lines, stillPaused);
  std::getline(lines, ended);
  for (const char* part : kRunParts)
    EXPECT_EQ(json::parse(stillPaused)[part], json::parse(paused)[part]) << part << ": space paused the run";
  EXPECT_EQ(viewer.speed(), 4.0);
  EXPECT_EQ(viewer.camera(), app::ReplayViewer::Camera::Orbit);
  expectSameRun(json::parse(ended), run.state);
}

TEST_F(ReplayViewerTest, WatchingLeavesThePlayersDataAsItWasAndShowsNoAd) {
  const Recorded run = record(game::scenes::kArcade, 0, kAutopilot);
  const auto before = dataFiles();
  {
    app::ReplayViewer viewer(viewerOptions(), run.file);
    viewer.seekTo(viewer.frameCount() / 2);
    viewer.seekTo(viewer.frameCount() / 4);
    const json watched = playToEnd(viewer);
    EXPECT_EQ(watched["ads"]["shown"], json::array());
    EXPECT_EQ(watched["ads"]["onScreen"], json::array());
  }
  EXPECT_EQ(dataFiles(), before) << "no save, coins, stars, replays or analytics records written";
}

// A replay that cannot be played says why in the viewer, as `--replay` does, and plays nothing.
TEST_F(ReplayViewerTest, AReplayThatCannotBePlayedSaysWhyInsteadOfPlaying) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "cut.replay", std::ios::binary) << std::string("PATROLRP\x01\x00\x01", 11);
  const struct {
    std::filesystem::path file;
    const char* says;
  } cases[] = {{dataDir / "cut.replay", "cut short"},
               {dataDir / "none.replay", "there is no replay"},
               {{}, "could not be kept"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    app::ReplayViewer viewer(viewerOptions(), c.file);
    ASSERT_TRUE(viewer.refusal());
    EXPECT_NE(viewer.refusal()->find(c.says), std::string::npos) << *viewer.refusal();
    EXPECT_TRUE(viewer.screen().refusal->activeSelf());
    EXPECT_NE(viewer.screen().refusalText->text.find(c.says + 1), std::string::npos) << "shown as it is told";
    EXPECT_FALSE(viewer.screen().controls[content::ReplayViewerScreen::PlayPause]->object().activeSelf());
    EXPECT_TRUE(viewer.screen().controls[content::ReplayViewerScreen::Exit]->object().activeSelf());
    EXPECT_TRUE(viewer.show(app::Session::kHeadlessFrame));
    EXPECT_EQ(viewer.frame(), 0u);
  }
}

// The game itself: WATCH REPLAY opens the viewer as a program of its own, which plays the run to
// its recorded end; the game then goes on from its result panel with its data as it was.
TEST_F(ReplayViewerTest, TheGameOpensTheViewerAndGoesOnAsItWas) {
  ChildGame game({"--headless", "--offline", "--data-dir", dataDir.string(), "--scene", "3"});
  game.send(std::string(kAutopilot) + "wait 150\nstate\n");
  const auto before = game.readLine();
  ASSERT_TRUE(before);
  ASSERT_EQ(json::parse(*before)["level"]["phase"], "complete");
  const auto filesBefore = dataFiles();
  game.send(std::string(kWatchReplay) + "frames 1\nstate\n");
  const auto watched = game.readLine(), after = game.readLine();
  const auto filesAfter = dataFiles();  // while the game still runs
  game.closeInput();
  EXPECT_EQ(game.wait(), 0);
  ASSERT_TRUE(watched && after);
  const json w = json::parse(*watched), a = json::parse(*after), b = json::parse(*before);
  EXPECT_EQ(w["level"]["phase"], "complete");
  EXPECT_EQ(w["ads"]["shown"], json::array());
  const Replayed again = replay(dataDir / "replays" / game::keptRunName(game::ModeId::ArcadeMode, 0, game::KeptRun::Last));
  for (const char* part : kRunParts) EXPECT_EQ(w[part], again.state[part]) << part;
  EXPECT_EQ(a["frame"], b["frame"].get<int>() + 1) << "the game went on from the frame it was at";
  EXPECT_EQ(a["settings"], b["settings"]) << "coins, stars and progress as they were";
  EXPECT_EQ(filesAfter, filesBefore) << "the viewer wrote nothing of the player's";
}

}  // namespace
