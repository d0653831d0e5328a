// The game killed outright (kill -9) at any moment keeps every change it had acknowledged: a
// coin reward printed back by `state` is on disk after the kill, and the file stays healthy.
// A result that changes several keys (a completed level, a purchase, a completed open-world
// task) is killed at each of its commit points in turn and is found whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChildGame.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTrials = 6;
constexpr int kMostAcknowledged = 12;
constexpr int kUnacknowledged = 20;  // rewards still being written when the kill comes

TEST(DurabilityTest, AKillLosesNoAcknowledgedWrite) {
  const fs::path dir = fs::temp_directory_path() / ("patrol-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::mt19937 random(1234);
  int acknowledged = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    {
      ChildGame game({"--headless", "--offline", "--data-dir", dir.string(), "--scene", "menu"});
      game.send("frames 2\n");
      const int acks = 1 + static_cast<int>(random() % kMostAcknowledged);
      for (int i = 0; i < acks; ++i) {
        game.send("call MainManager MainManager _Rewarded\nstate\n");
        const auto line = game.readLine();
        ASSERT_TRUE(line) << "trial " << trial << ": the game ended early";
        acknowledged = nlohmann::json::parse(*line)["settings"]["Coins"].get<int>();
      }
      for (int i = 0; i < kUnacknowledged; ++i) game.send("call MainManager MainManager _Rewarded\n");
      game.signal(SIGKILL);
      EXPECT_EQ(game.wait(), 128 + SIGKILL);
    }
    engine::Log log;
    int warnings = 0;
    log.setSink([&](std::string_view, std::string_view) { ++warnings; });
    auto store = engine::SettingsStore::openFile(dir / "settings.db", log);
    EXPECT_GE(store->getInt("Coins"), acknowledged) << "trial " << trial;
    EXPECT_EQ(warnings, 0) << "trial " << trial << ": the save was not healthy after the kill";
  }
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_FALSE(entry.path().filename().string().starts_with("settings.db.corrupt")) << entry.path();
  fs::remove_all(dir);
}

// A result with the scenario that reaches it and the keys it changes together.
struct Outcome {
  const char* name;
  std::vector<std::string> args;
  std::string setup;   // lines up to the result, the last printing the state before it
  std::string result;  // the result's lines, the last printing the state after it
  std::vector<std::string> keys;
};

const Outcome kOutcomes[] = {
    {"LevelCompletion", {"--scene", "4"}, "wait 3\nstate\n",
     "call GameplaylevelManager GameplaylevelManager LevelComplete\nstate\n",
     {"Coins", "Level", "StoryModeLevels"}},
    {"NewCarClaim", {"--scene", "4"}, "wait 3\ncall GameplaylevelManager GameplaylevelManager LevelComplete\nstate\n",
     "call GameplaylevelManager GameplaylevelManager NewCarUnlock\ncall AdsManager AdsManager Reward\nstate\n",
     {"Coins", "BackToGarage", "VehicleStatus1", "SelectedCar"}},
    {"ArcadeLevelRecord", {"--scene", "3"},
     "wait 2\ntap LevelPanels/Briefing/Card/Start\nwait 1\ncall GameplaylevelManager GameplaylevelManager cutsceneoff\n"
     "wait 3\ncall GameplaylevelManager GameplaylevelManager LevelEndCutscenesPlay\nstate\n",
     "wait 7.5\nstate\n", {"Coins", "Level", "ArcadeModeLevels", "BestTimeArcade0", "StarsArcade0"}},
    {"GaragePurchase", {"--scene", "menu"},
     "frames 2\ncall MainManager MainManager _Rewarded\ncall MainManager MainManager _NextCar\nstate\n",
     "call MainManager MainManager _BuyCar\nstate\n", {"Coins", "VehicleStatus1"}},
    {"OpenWorldTask", {"--scene", "2"},
     "wait 1\ncall GameplayManager GameplayManager popupforlevel\nwait 1\n"
     "call GameplayManager GameplayManager LoadMission 0\ncall GameplayManager GameplayManager cutsceneoff\n"
     "wait 2\ncall GameplayManager GameplayManager LevelEndCutscenesPlay\nstate\n",
     "wait 7.5\nstate\n", {"Coins", "LevelOpenWorld", "inlevel", "BestTimeOpenWorld0", "StarsOpenWorld0"}},
};

// The environment a child game gets for one trial: the kill library preloaded (AddressSanitizer
// is told not to insist on coming first).
class KillEnvironment {
 public:
  KillEnvironment(long killAt, const fs::path& countFile) {
    keep("LD_PRELOAD");
    keep("ASAN_OPTIONS");
    keep("PATROL_KILL_AT");
    keep("PATROL_WRITE_COUNT_FILE");
    ::setenv("LD_PRELOAD", PATROL_KILL_AT_WRITE_LIBRARY, 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
    ::setenv("PATROL_KILL_AT", std::to_string(killAt).c_str(), 1);
    ::setenv("PATROL_WRITE_COUNT_FILE", countFile.c_str(), 1);
  }
  ~KillEnvironment() {
    for (auto& [name, value] : kept_)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }

 private:
  void keep(const char* name) {
    const char* v = std::getenv(name);
    kept_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

long writesSoFar(const fs::path& countFile) {
  std::ifstream in(countFile);
  long n = 0;
  in >> n;
  return n;
}

// What a run saw: the result's keys before and after it (as `state` printed them), and the
// save's write counts at those two points.
struct TrialRun {
  std::optional<nlohmann::json> before, after;
  long writesBefore = 0, writesAfter = 0;
  int exit = 0;
};

// Floats compared as the store keeps them (32 bits), however many digits `state` printed.
nlohmann::json keysOf(const nlohmann::json& settings, const std::vector<std::string>& keys) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& k : keys) {
    const nlohmann::json v = settings.contains(k) ? settings[k] : nullptr;
    out[k] = v.is_number_float() ? nlohmann::json(double(float(v.get<double>()))) : v;
  }
  return out;
}

TrialRun play(const Outcome& o, const fs::path& dir, long killAt) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path counts = dir.parent_path() / (dir.filename().string() + ".count");
  fs::remove(counts);
  TrialRun run;
  KillEnvironment environment(killAt, counts);
  std::vector<std::string> args{"--headless", "--offline", "--data-dir", dir.string()};
  args.insert(args.end(), o.args.begin(), o.args.end());
  ChildGame game(args);
  game.send(o.setup);
  if (const auto line = game.readLine()) {
    run.before = keysOf(nlohmann::json::parse(*line)["settings"], o.keys);
    run.writesBefore = writesSoFar(counts);
    game.send(o.result);
    if (const auto after = game.readLine()) {
      run.after = keysOf(nlohmann::json::parse(*after)["settings"], o.keys);
      run.writesAfter = writesSoFar(counts);
    }
  }
  game.closeInput();
  run.exit = game.wait();
  fs::remove(counts);
  return run;
}

nlohmann::json storedKeys(const fs::path& dir, const std::vector<std::string>& keys, int& warnings) {
  engine::Log log;
  log.setSink([&](std::string_view, std::string_view) { ++warnings; });
  auto store = engine::SettingsStore::openFile(dir / "settings.db", log);
  nlohmann::json settings = nlohmann::json::object();
  for (const auto& k : keys)
    if (store->hasKey(k)) {
      const auto& v = store->all().find(k)->second;
      std::visit([&](const auto& x) { settings[k] = x; }, v);
    }
  return keysOf(settings, keys);
}

// How many times each commit point is killed: once in ./test; a long trial sets more
// (PATROL_KILL_ROUNDS, each round also killing at a random write of the whole run).
int rounds() {
  const char* v = std::getenv("PATROL_KILL_ROUNDS");
  return v ? std::max(1, std::atoi(v)) : 1;
}

class TornResultTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(TornResultTest, AKillAtAnyCommitPointLeavesTheWholeResultOrNone) {
  const Outcome& o = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("patrol-torn-" + std::to_string(::getpid()) + "-" + o.name);
  const TrialRun reference = play(o, dir, 0);
  ASSERT_TRUE(reference.before && reference.after) << "the scenario did not reach its result";
  ASSERT_EQ(reference.exit, 0);
  ASSERT_NE(*reference.before, *reference.after) << "the result changed nothing";
  ASSERT_GT(reference.writesAfter, reference.writesBefore) << "the result wrote nothing";

  std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(o.name)));
  int kills = 0;
  for (int round = 0; round < rounds(); ++round) {
    std::vector<long> points;
    for (long at = reference.writesBefore + 1; at <= reference.writesAfter + 1; ++at) points.push_back(at);
    if (round > 0) points.push_back(1 + static_cast<long>(random() % (reference.writesAfter + 4)));
    for (long at : points) {
      const TrialRun run = play(o, dir, at);
      ASSERT_EQ(run.exit, 128 + SIGKILL) << "write " << at << " was never reached";
      ++kills;
      int warnings = 0;
      const nlohmann::json stored = storedKeys(dir, o.keys, warnings);
      EXPECT_EQ(warnings, 0) << "killed at write " << at << ": the save was not healthy";
      if (run.after) {  // acknowledged: the whole result is on disk
        EXPECT_EQ(stored, *reference.after) << "killed at write " << at;
      } else if (run.before) {  // the state before it was acknowledged: all of the result or none
        EXPECT_TRUE(stored == *reference.before || stored == *reference.after)
            << "killed at write " << at << ": torn " << stored.dump();
      }
    }
  }
  RecordProperty("kills", kills);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Results, TornResultTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
