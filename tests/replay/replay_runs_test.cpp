// Runs recorded in the real game and played again with `patrol --replay`: the replay ends in the
// very state the run ended in, for a run of every kind of mission and an open-world task, so each
// doubles as a regression scenario. The replays are made by the test from its scenario rather
// than kept as files: a kept file would be refused (rightly) by every change to a level or a
// car, and each run is recorded and replayed by the same build, so what is tested is that a
// recording holds everything the run depends on.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "ReplayRunsFixture.h"
#include "game/replay/ReplayFile.h"

namespace {

struct Mission {
  const char* kind;
  int scene;
  int level;
  const char* script;  // up to the moment the run is left to the autopilot
};

void PrintTo(const Mission& m, std::ostream* os) { *os << m.kind; }

// Drives a few seconds by hand with the keys (and the siren) before the autopilot takes over.
constexpr const char* kByHandThenAutopilot =
    "wait 3\ntap LevelPanels/Briefing/Card/Start\nwait 4\nkey down up\nkey down left\nwait 1.5\nkey up left\n"
    "key down x\nkey up x\nwait 1\nkey up up\nautopilot on\n";
constexpr const char* kAutopilot = "wait 3\ntap LevelPanels/Briefing/Card/Start\nautopilot on\n";
constexpr const char* kTask = "wait 0.1\nautopilot on\nwait 7\ntap LevelPanels/Briefing/Card/Start\n";

class EveryMissionKind : public ReplayRuns, public ::testing::WithParamInterface<Mission> {};

TEST_P(EveryMissionKind, TheReplayEndsInTheStateTheRunEndedIn) {
  const Mission m = GetParam();
  const Recorded run = record(m.scene, m.level, m.script);
  ASSERT_TRUE(run.state["level"]["phase"] == "complete") << run.state["level"].dump();
  const Replayed again = replay(run.file);
  ASSERT_EQ(again.code, 0) << again.errors;
  // Every part of the state: the car's pose to the last bit, the settings, the panels, the events.
  for (const auto& [part, value] : run.state.items()) EXPECT_EQ(again.state[part], value) << part;
  EXPECT_LT(std::filesystem::file_size(run.file), 100u * 1024);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryMissionKind,
                         ::testing::Values(Mission{"Checkpoints", game::scenes::kArcade, 0, kByHandThenAutopilot},
                                           Mission{"Chase", game::scenes::kArcade, 1, kAutopilot},
                                           Mission{"TwoCarChase", game::scenes::kStory, 7, kAutopilot},
                                           Mission{"Tail", game::scenes::kArcade, 6, kByHandThenAutopilot},
                                           Mission{"Parking", game::scenes::kArcade, 7, kAutopilot},
                                           Mission{"CrashSite", game::scenes::kArcade, 8, kAutopilot},
                                           Mission{"OpenWorldTask", game::scenes::kOpenWorld, 0, kTask}),
                         [](const auto& info) { return std::string(info.param.kind); });

// Online, the intro is skipped with a rewarded video: the ad's pause and its payment are in the
// recording, so the replay (which shows no ads) plays the same run to the same end.
TEST_F(ReplayRuns, ARunThatWatchedARewardedVideoPlaysTheSameWithoutTheAd) {
  const Recorded run = record(game::scenes::kArcade, 1,
                              "wait 3\ntap LevelPanels/Briefing/Card/Start\nwait 2\n"
                              "tap CutsceneFrame/IntroControls/SkipIntro\nwait 6\nad watch\nwait 1\nautopilot on\n",
                              game::KeptRun::Last, true);
  ASSERT_EQ(run.state["level"]["phase"], "complete");
  const auto kept = std::get<game::ReplayRun>(game::readReplayFile(run.file));
  EXPECT_TRUE(std::any_of(kept.events.begin(), kept.events.end(),
                          [](const game::ReplayEvent& e) { return e.kind == game::ReplayEvent::Kind::Reward; }));
  const Replayed again = replay(run.file);
  ASSERT_EQ(again.code, 0) << again.errors;
  for (const char* part : {"frame", "time", "level", "car", "settings", "actors", "cameras"})
    EXPECT_EQ(again.state[part], run.state[part]) << part;
}

// A window's frames: each as long as the real frame took, rounded to the recording's ticks, none
// alike; and a key already held as the scene came. The replay runs every frame at its length.
TEST_F(ReplayRuns, FramesOfUnevenLengthsAndAKeyHeldFromTheStartReplayExactly) {
  const auto file = dataDir / "replays" / game::keptRunName(game::ModeId::ArcadeMode, 0, game::KeptRun::Last);
  json recorded;
  {
    app::Session session(options());
    ASSERT_FALSE(session.start("3").has_value());
    ASSERT_FALSE(session.setKey("down", true).has_value());  // held before the level's first frame
    std::istringstream in("wait 1\nkey up down\nwait 2\ntap LevelPanels/Briefing/Card/Start\nautopilot on\n");
    std::ostringstream out, err;
    ASSERT_EQ(app::ScenarioRunner(session, out, err).run(in), 0) << err.str();
    constexpr double kUneven[] = {0.0161, 0.0174, 0.0167, 0.0331, 0.0158, 0.0169, 0.0502};
    for (int i = 0; i < 200 * 60 && !std::filesystem::exists(file); ++i)
      session.step(game::recordableFrameSeconds(kUneven[i % std::size(kUneven)]));
    ASSERT_TRUE(std::filesystem::exists(file));
    recorded = json::parse(app::stateReport(session.engine()));
  }
  const auto kept = std::get<game::ReplayRun>(game::readReplayFile(file));
  EXPECT_GT(kept.frames.size(), 1000u) << "the frames' lengths are kept";
  EXPECT_EQ(kept.events.front().input.kind, engine::InputEvent::Kind::Key);
  EXPECT_EQ(kept.events.front().frame, 0u);
  const Replayed again = replay(file);
  ASSERT_EQ(again.code, 0) << again.errors;
  for (const auto& [part, value] : recorded.items()) EXPECT_EQ(again.state[part], value) << part;
}

TEST_F(ReplayRuns, TheBestRunIsTheFastestCompletedAndTheLastIsTheLatest) {
  const Recorded quick = record(game::scenes::kArcade, 0, kAutopilot);
  const Recorded slow = record(game::scenes::kArcade, 0, "wait 3\ntap LevelPanels/Briefing/Card/Start\nwait 12\nautopilot on\n");
  auto read = [](const std::filesystem::path& f) { return std::get<game::ReplayRun>(game::readReplayFile(f)); };
  const auto dir = dataDir / "replays";
  const game::ReplayRun best = read(dir / game::keptRunName(game::ModeId::ArcadeMode, 0, game::KeptRun::Best));
  const game::ReplayRun last = read(dir / game::keptRunName(game::ModeId::ArcadeMode, 0, game::KeptRun::Last));
  EXPECT_LT(best.seconds, last.seconds);
  EXPECT_EQ(replay(dir / game::keptRunName(game::ModeId::ArcadeMode, 0, game::KeptRun::Best)).state["level"],
            quick.state["level"]);
  EXPECT_EQ(replay(dir / game::keptRunName(game::ModeId::ArcadeMode, 0, game::KeptRun::Last)).state["level"],
            slow.state["level"]);
}

// The data a replay was recorded on, changed: a copy of the data folder with one level retitled.
class ChangedData : public ReplayRuns {
 protected:
  std::filesystem::path changed;
  std::string before;
  void SetUp() override {
    ReplayRuns::SetUp();
    before = std::getenv("PATROL_DATA") ? std::getenv("PATROL_DATA") : "";
    changed = dataDir.string() + "-data";
    std::filesystem::remove_all(changed);
    std::filesystem::copy(before, changed, std::filesystem::copy_options::recursive);
  }
  void TearDown() override {
    ::setenv("PATROL_DATA", before.c_str(), 1);
    std::filesystem::remove_all(changed);
    ReplayRuns::TearDown();
  }
  void change(const char* list, int level) {
    std::ifstream in(changed / "levels.json");
    json book = json::parse(in);
    book[list][level]["title"] = "RETITLED";
    std::ofstream(changed / "levels.json") << book.dump(1);
    ::setenv("PATROL_DATA", changed.c_str(), 1);
  }
};

TEST_F(ChangedData, AReplayOfALevelThatChangedIsRefusedAndOneOfAnotherLevelStillPlays) {
  const Recorded run = record(game::scenes::kArcade, 0, kAutopilot);
  change("arcade", 1);
  EXPECT_EQ(replay(run.file).code, 0) << "another level's change leaves this one's replay alone";
  change("arcade", 0);
  const Replayed refused = replay(run.file);
  EXPECT_EQ(refused.code, 2);
  EXPECT_TRUE(refused.state.is_null()) << "nothing was played";
  EXPECT_NE(refused.errors.find("changed"), std::string::npos) << refused.errors;
}

TEST_F(ReplayRuns, AFileThatIsNoReplayIsRefusedWithoutPlaying) {
  std::filesystem::create_directories(dataDir);
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  for (const Case& c : {Case{"text", "wait 3\nstate\n", "not a Patrol City replay"},
                        Case{"cut", std::string("PATROLRP\x01\x00\x01", 11), "cut short"}}) {
    const auto file = dataDir / c.name;
    std::ofstream(file, std::ios::binary) << c.bytes;
    const Replayed r = replay(file);
    EXPECT_EQ(r.code, 2) << c.name;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
  }
  const Replayed missing = replay(dataDir / "no-such.replay");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.errors.find("there is no replay"), std::string::npos) << missing.errors;
}

}  // namespace
