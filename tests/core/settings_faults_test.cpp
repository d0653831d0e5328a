// The save file meets the faults players' machines have: each case opens a save holding
// progress under one fault, changes a value, lifts the fault, and checks that the game's
// store kept running, kept what the file held and saved the change.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "FaultyDisk.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;
using engine::SettingsStore;
using testing_disk::Fault;

namespace {

struct SaveFaultTest;

struct SaveFault {
  const char* name;
  std::function<void(SaveFaultTest&)> apply;  // before the game opens the save
  std::function<void(SaveFaultTest&)> lift;
  bool keepsProgress;  // the values on disk are read, not lost to a fresh store
  bool setAside;       // the file is moved aside as damaged
  const char* warning;
};

struct SaveFaultTest : ::testing::TestWithParam<SaveFault> {
  fs::path dir, file;
  std::vector<std::string> warnings;
  engine::Log log;
  sqlite3* other = nullptr;  // another program's connection

  void SetUp() override {
    testing_disk::setFault(Fault::None);  // every connection of the test goes through it
    dir = fs::temp_directory_path() / ("patrol-save-faults-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    file = dir / "settings.db";
    log.setSink([this](std::string_view, std::string_view line) { warnings.emplace_back(line); });
    engine::Log quiet;
    auto seed = SettingsStore::openFile(file, quiet);
    seed->setInt("Coins", 4321);
    seed->setInt("StoryModeLevels", 7);
  }
  void TearDown() override {
    testing_disk::setFault(Fault::None);
    if (other) sqlite3_close(other);
    fs::remove_all(dir);
  }
  void otherProgramRuns(const char* sql) {
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  }
  void otherProgramEnds() {
    sqlite3_close(other);
    other = nullptr;
  }
  // The damage cases damage the file alone: the log kept beside it would still hold good
  // copies of the pages the seed wrote, and reading through it would heal them.
  void withoutTheLog() {
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(file.string() + suffix);
  }
  void overwrite(std::size_t offset, const std::string& bytes) {
    withoutTheLog();
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f << bytes;
  }
  int filesSetAside() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();  // its log goes aside with it
      n += name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm");
    }
    return n;
  }
};

const SaveFault kFaults[] = {
    {"ReadOnlyFile", [](auto&) { testing_disk::setFault(Fault::ReadOnly); },
     [](auto&) { testing_disk::setFault(Fault::None); }, true, false, "cannot be written"},
    {"FullDisk", [](auto&) { testing_disk::setFault(Fault::Full); }, [](auto&) { testing_disk::setFault(Fault::None); },
     true, false, "full"},
    {"IoError", [](auto&) { testing_disk::setFault(Fault::IoError); },
     [](auto&) { testing_disk::setFault(Fault::None); }, true, false, "cannot save"},
    {"WriteLockHeldByAnotherProgram", [](auto& t) { t.otherProgramRuns("BEGIN IMMEDIATE"); },
     [](auto& t) { t.otherProgramEnds(); }, true, false, "locked"},
    {"HeldExclusivelyByAnotherProgram",
     [](auto& t) { t.otherProgramRuns("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"); },
     [](auto& t) { t.otherProgramEnds(); }, false, false, "cannot be read"},
    {"CorruptHeader", [](auto& t) { t.overwrite(0, std::string(100, 'x')); }, [](auto&) {}, false, true,
     "kept aside as"},
    {"TruncatedFile", [](auto& t) {
       t.withoutTheLog();
       fs::resize_file(t.file, 4096 + 512);
     }, [](auto&) {}, false, true,
     "kept aside as"},
};

TEST_P(SaveFaultTest, GameKeepsRunningAndNothingSavedIsLost) {
  const SaveFault& fault = GetParam();
  fault.apply(*this);
  std::unique_ptr<SettingsStore> store;
  {
    // The start-up log is gone before anything is written, as in the game.
    engine::Log bootLog;
    bootLog.setSink([this](std::string_view, std::string_view line) { warnings.emplace_back(line); });
    store = SettingsStore::openFile(file, bootLog);
  }
  store->reportTo(log);
  EXPECT_EQ(store->getInt("Coins"), fault.keepsProgress ? 4321 : 0);
  store->setInt("Coins", 5000);  // the change the player makes while the fault is on
  EXPECT_EQ(store->getInt("Coins"), 5000);

  ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings.back());
  EXPECT_NE(warnings[0].find(fault.warning), std::string::npos) << warnings[0];
  EXPECT_EQ(filesSetAside(), fault.setAside ? 1 : 0);

  fault.lift(*this);
  store->setInt("SoundValue", 3);  // a change after the fault is lifted
  store->saveNow();
  const bool saved = !store->hasUnsavedChanges();
  store.reset();

  engine::Log quiet;
  auto reopened = SettingsStore::openFile(file, quiet);
  if (fault.keepsProgress || fault.setAside) {
    EXPECT_TRUE(saved);
    EXPECT_EQ(reopened->getInt("Coins"), 5000);
    EXPECT_EQ(reopened->getInt("SoundValue"), 3);
    EXPECT_EQ(reopened->getInt("StoryModeLevels"), fault.keepsProgress ? 7 : 0);
  } else {
    // What could not be read is never written over: the save is as it was.
    EXPECT_EQ(reopened->getInt("Coins"), 4321);
    EXPECT_EQ(reopened->getInt("StoryModeLevels"), 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that the disk refuses is tried again on its own, without another change.
TEST(SaveRetryTest, KeptChangesAreWrittenByTheRetryOnceTheDiskTakesThem) {
  const fs::path dir = fs::temp_directory_path() / ("patrol-save-retry-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  testing_disk::setFault(Fault::None);
  engine::Log log;
  int warnings = 0;
  log.setSink([&](std::string_view level, std::string_view) { warnings += level == "warning"; });
  {
    auto store = SettingsStore::openFile(dir / "settings.db", log);
    store->reportTo(log);
    double now = 0;
    store->useClock([&] { return now; });
    testing_disk::setFault(Fault::Full);
    for (int i = 1; i <= 50; ++i) store->setInt("Coins", i);
    EXPECT_EQ(warnings, 1) << "one warning, not one per write";
    EXPECT_FALSE(store->retryUnsaved()) << "no retry before the interval";
    testing_disk::setFault(Fault::None);
    now += SettingsStore::kRetryIntervalSeconds * 1.05;
    EXPECT_TRUE(store->retryUnsaved());
    EXPECT_FALSE(store->hasUnsavedChanges());
  }
  auto reopened = SettingsStore::openFile(dir / "settings.db", log);
  EXPECT_EQ(reopened->getInt("Coins"), 50);
  fs::remove_all(dir);
}

// A save made read-only on disk (its permissions), opened so, then made writable again while
// the game runs: the change kept meanwhile is written by the next retry, without a restart.
// Runs as an ordinary user (root writes a read-only file regardless).
int readOnlySaveLiftedWhileRunning(const fs::path& dir) {
  const fs::path file = dir / "settings.db";
  engine::Log quiet;
  quiet.setSink([](std::string_view, std::string_view) {});
  SettingsStore::openFile(file, quiet)->setInt("Coins", 4321);
  // As an earlier build left it: no log beside it, so the read-only open makes the log's files.
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(file.string() + suffix);
  if (::chmod(file.c_str(), 0444) != 0) return 10;
  auto store = SettingsStore::openFile(file, quiet);
  store->reportTo(quiet);
  double now = 0;
  store->useClock([&] { return now; });
  if (store->getInt("Coins") != 4321) return 11;
  store->setInt("Coins", 5000);
  if (!store->hasUnsavedChanges()) return 12;  // the file refused it
  if (::chmod(file.c_str(), 0644) != 0) return 13;
  now += SettingsStore::kRetryIntervalSeconds * 1.05;
  if (!store->retryUnsaved()) return 14;
  store.reset();
  return SettingsStore::openFile(file, quiet)->getInt("Coins") == 5000 ? 0 : 15;
}

TEST(SaveRetryTest, AReadOnlySaveMadeWritableIsWrittenWithinASecond) {
  testing_disk::setFault(Fault::None);
  const fs::path dir = fs::temp_directory_path() / ("patrol-save-readonly-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(9);
    ::_exit(readOnlySaveLiftedWhileRunning(dir));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10+: the step that went wrong (see the test's body)";
}

}  // namespace
