// The game killed outright (kill -9) at any moment keeps every change it had acknowledged: a
// coin reward printed back by `state` is on disk after the kill, and the file stays healthy.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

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

}  // namespace
