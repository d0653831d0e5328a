/*
 * Checks the settings store on three footings: in memory, on SQLite files in a temporary
 * directory, and over a backend that records what it is handed. The file cases write through one
 * store and read through another, or change the file behind the store's back, so the answers come
 * from disk and not from the first store's memory. The batch cases share a vector, a refusal
 * switch and a clock variable with the store, so a test sees each hand-over, makes writes fail and
 * moves time without waiting.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

struct SettingsFileTest : ::testing::Test {
  // The directory carries the process id and the test's name, so tests running side by side do not
  // meet. SetUp does not create it; tests that put their own bytes there create it first.
  fs::path dir;
  fs::path file;
  engine::Log log;
  // The sink drops the level, so this holds the lines logged at whatever level, and an empty list
  // means nothing was logged.
  std::vector<std::string> warnings;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("patrol-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    file = dir / "settings.db";
    log.setSink([this](std::string_view, std::string_view line) { warnings.emplace_back(line); });
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST(SettingsStoreTest, TypedReadsWithDefaults) {
  auto s = SettingsStore::inMemory();
  EXPECT_FALSE(s->hasKey("Coins"));
  EXPECT_EQ(s->getInt("Coins"), 0);
  EXPECT_EQ(s->getFloat("MusicValue", 1.0f), 1.0f);
  EXPECT_EQ(s->getString("inlevel"), "");
  s->setInt("Coins", 1000);
  s->setFloat("MusicValue", 0.5f);
  s->setString("inlevel", "True");
  EXPECT_TRUE(s->hasKey("Coins"));
  EXPECT_EQ(s->getInt("Coins"), 1000);
  EXPECT_EQ(s->getFloat("MusicValue"), 0.5f);
  EXPECT_EQ(s->getString("inlevel"), "True");
  // Keys are case-sensitive.
  EXPECT_FALSE(s->hasKey("coins"));
}

TEST(SettingsStoreTest, WrongTypeReadsTheDefault) {
  auto s = SettingsStore::inMemory();
  // The key exists but holds a float: an int read gives the caller's 7, not 3.5 cut down to 3, and
  // the stored value stays readable as a float.
  s->setFloat("Coins", 3.5f);
  EXPECT_EQ(s->getInt("Coins", 7), 7);
  EXPECT_EQ(s->getString("Coins", "x"), "x");
  EXPECT_EQ(s->getFloat("Coins"), 3.5f);
}

TEST_F(SettingsFileTest, ValuesSurviveReopen) {
  {
    // The inner scope closes this store before the file is opened again. The second write to Coins
    // must replace -5, and the quotes in the text would break a statement that had the value
    // pasted into it.
    auto s = SettingsStore::openFile(file, log);
    s->setInt("Coins", -5);
    s->setInt("Coins", 2147483647);
    s->setFloat("SoundValue", 0.25f);
    s->setString("inlevel", "it's \"quoted\"; DROP TABLE settings;");
  }
  auto s = SettingsStore::openFile(file, log);
  EXPECT_EQ(s->getInt("Coins"), 2147483647);
  EXPECT_EQ(s->getFloat("SoundValue"), 0.25f);
  EXPECT_EQ(s->getString("inlevel"), "it's \"quoted\"; DROP TABLE settings;");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsFileTest, WritesAreOnDiskBeforeTheCallReturns) {
  auto writer = SettingsStore::openFile(file, log);
  writer->setInt("StoryModeLevels", 4);
  // A second reader sees it without the writer closing (as after a crash).
  auto reader = SettingsStore::openFile(file, log);
  EXPECT_EQ(reader->getInt("StoryModeLevels"), 4);
}

TEST_F(SettingsFileTest, CorruptFileIsKeptAsideAndAFreshStoreStarts) {
  fs::create_directories(dir);
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just garbage bytes that fill the first page............";
  }
  // The bytes are no SQLite header, so the open has to move the file away and start an empty store
  // at the same path, with a single warning.
  auto s = SettingsStore::openFile(file, log);
  EXPECT_FALSE(s->hasKey("StatsSet"));
  s->setInt("StatsSet", 1);
  EXPECT_EQ(warnings.size(), 1u);
  int aside = 0;
  for (auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find("settings.db.corrupt-") == 0) ++aside;
  EXPECT_EQ(aside, 1);
  // Opened under the original name, this proves the fresh store is a working file and not just a
  // fallback in memory.
  auto again = SettingsStore::openFile(file, log);
  EXPECT_EQ(again->getInt("StatsSet"), 1);
}

// Values another tool wrote outside the store's types read as the nearest value the game can
// hold, never as a wrapped number.
TEST_F(SettingsFileTest, ValuesOutsideTheStoredTypesReadSaturated) {
  // The temporary store closes at the end of the statement and leaves a file with the settings
  // table, which the INSERT below needs.
  SettingsStore::openFile(file, log);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The middle column is the type: 0 for the values read as ints, 1 for the float. Cut to 32 bits,
  // 1000000000000 would read as -727379968, a debt instead of a fortune.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('Coins', 0, 1000000000000), ('Debt', 0, -1000000000000),"
                         "('Huge', 1, 1e300), ('Text', 0, 'abc')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  auto s = SettingsStore::openFile(file, log);
  EXPECT_EQ(s->getInt("Coins"), INT32_MAX);
  EXPECT_EQ(s->getInt("Debt"), INT32_MIN);
  EXPECT_EQ(s->getFloat("Huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(s->getInt("Text"), 0);
}

TEST_F(SettingsFileTest, UnwritableLocationFallsBackToMemory) {
  fs::create_directories(dir);
  // A plain file stands where a directory is needed, so the open fails whatever the user's
  // permissions, root included.
  std::ofstream(dir / "blocker") << "x";
  auto s = SettingsStore::openFile(dir / "blocker" / "settings.db", log);
  s->setInt("Coins", 3);
  EXPECT_EQ(s->getInt("Coins"), 3);
  EXPECT_FALSE(warnings.empty());
}


// A backend that records each batch it is handed and can be told to refuse them.
struct RecordingBackend final : engine::SettingsBackend {
  // Both pointers lead to the fixture's members: the store owns the backend, and the test still
  // reaches its record and its switch.
  std::vector<engine::SettingValues>* writes;
  bool* refuse;
  RecordingBackend(std::vector<engine::SettingValues>& w, bool& r) : writes(&w), refuse(&r) {}
  engine::SettingValues loadAll() override { return {}; }
  bool write(const engine::SettingValues& batch, std::string& why) override {
    // A refused batch is not recorded, so the record holds accepted writes alone.
    if (*refuse) {
      why = "refused";
      return false;
    }
    writes->push_back(batch);
    return true;
  }
};

struct SettingsBatchTest : ::testing::Test {
  // The order of the members matters: the store is built last from references to the ones above
  // and destroyed first, so its backend and clock never outlive what they point to.
  std::vector<engine::SettingValues> writes;
  bool refuse = false;
  double now = 0;
  engine::Log quiet;
  SettingsStore store{std::make_unique<RecordingBackend>(writes, refuse)};
  SettingsBatchTest() {
    quiet.setSink([](std::string_view, std::string_view) {});
    store.reportTo(quiet);
    store.useClock([this] { return now; });
  }
};

TEST_F(SettingsBatchTest, AResultOfSeveralKeysIsHandedOverAsOneWrite) {
  {
    auto outcome = store.batch();
    store.setInt("Level", 2);
    store.setInt("StoryModeLevels", 2);
    EXPECT_EQ(store.getInt("Level"), 2) << "reads see a write at once";
    {
      auto inner = store.batch();  // a payer inside a payer stays in the outer result
      store.setInt("Coins", 3000);
    }
    EXPECT_TRUE(writes.empty()) << "nothing goes to disk while the result is open";
    EXPECT_FALSE(store.saveNow()) << "a save in the middle would tear the result";
    EXPECT_TRUE(writes.empty());
  }
  ASSERT_EQ(writes.size(), 1u);
  // Level, StoryModeLevels and the Coins of the inner batch arrive together when the outer batch
  // closes.
  EXPECT_EQ(writes[0].size(), 3u);
  EXPECT_FALSE(store.hasUnsavedChanges());
  store.setInt("Coins", 3200);  // outside a batch each write goes at once again
  ASSERT_EQ(writes.size(), 2u);
}

TEST_F(SettingsBatchTest, ARefusedResultIsRetriedWholeOnTheInjectedClock) {
  // The refusal happens with the clock at 0, so half an interval is too early and 1.05 intervals
  // is just late enough.
  refuse = true;
  {
    auto outcome = store.batch();
    store.setInt("Coins", 3000);
    store.setInt("LevelOpenWorld", 4);
  }
  EXPECT_TRUE(store.hasUnsavedChanges());
  refuse = false;
  now = SettingsStore::kRetryIntervalSeconds * 0.5;
  EXPECT_FALSE(store.retryUnsaved()) << "no retry before the interval";
  EXPECT_TRUE(writes.empty());
  now = SettingsStore::kRetryIntervalSeconds * 1.05;
  EXPECT_TRUE(store.retryUnsaved());
  ASSERT_EQ(writes.size(), 1u);
  // Both keys come back in one write; a retry key by key would give two writes of one.
  EXPECT_EQ(writes[0].size(), 2u);
}

}  // namespace
