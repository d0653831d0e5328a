/*
 * Checks how saved progress, coins, chase camera options and level records are written to a
 * settings store and read back. The table tests give each row a fresh in-memory store, so no row
 * sees what another wrote, and the row's text labels a failure. Values a typed key should refuse
 * are planted by raw name with setInt, setFloat or setString, then read through the key, so the
 * reading side is tested on its own. Several stored names are spelled out as text, so a renamed
 * key fails here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/shell/StoredKeys.h"

using namespace game;

// Passing level index n raises progress to at least n + 1 and points Level at n + 1, never past
// the count. Replaying index 3 with 7 stored keeps progress at 7 but still sets Level to 4.
TEST(StoredKeysTest, LevelProgressOnlyRisesAndStopsAtTheCount) {
  struct Case {
    const char* what;
    int stored;
    int passed;
    int count;
    int expectedProgress;
    // Empty means the Level key must stay absent from the store, which is stricter than reading as
    // zero.
    std::optional<int> expectedLevel;
  };
  const Case cases[] = {
      {"replaying an early arcade level", 7, 3, kArcadeLevelCount, 7, 4},
      {"passing the furthest arcade level", 3, 3, kArcadeLevelCount, 4, 4},
      {"last arcade level", 9, 9, kArcadeLevelCount, 10, 10},
      {"last story level", 19, 19, kStoryLevelCount, 20, 20},
      {"index past the end writes nothing", 10, 10, kArcadeLevelCount, 10, std::nullopt},
      {"negative index writes nothing", 2, -1, kArcadeLevelCount, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    auto s = engine::SettingsStore::inMemory();
    // A row names no mode, so the count picks the key. This works only while the two counts
    // differ.
    const IntKey& progress = c.count == kStoryLevelCount ? keys::StoryModeLevels : keys::ArcadeModeLevels;
    progress.set(*s, c.stored);
    recordLevelPassed(*s, progress, c.count, c.passed);
    EXPECT_EQ(progress.get(*s), c.expectedProgress) << c.what;
    EXPECT_EQ(keys::Level.has(*s), c.expectedLevel.has_value()) << c.what;
    if (c.expectedLevel) {
      EXPECT_EQ(keys::Level.get(*s), *c.expectedLevel) << c.what;
    }
  }
}

// The step wraps from 8 to 1, not to 0. Zero is only a starting point, so it is never handed out
// as a next task.
TEST(StoredKeysTest, OpenWorldTasksCycleThroughOneToEight) {
  EXPECT_EQ(nextOpenWorldTask(0), 1);
  EXPECT_EQ(nextOpenWorldTask(7), 8);
  EXPECT_EQ(nextOpenWorldTask(8), 1);
}

TEST(StoredKeysTest, OnlyExactTrueMeansUnderWay) {
  auto s = engine::SettingsStore::inMemory();
  // With nothing stored the answer must already be false, so a new save starts outside a task.
  EXPECT_FALSE(openWorldTaskUnderWay(*s));
  for (auto [text, expected] : {std::pair{"True", true}, {"true", false}, {"False", false}, {"TRUE", false}}) {
    keys::inlevel.set(*s, text);
    EXPECT_EQ(openWorldTaskUnderWay(*s), expected) << text;
  }
}

TEST(StoredKeysTest, VehicleStatusKeysAndCoins) {
  auto s = engine::SettingsStore::inMemory();
  EXPECT_EQ(keys::vehicleStatusName(12), "VehicleStatus12");
  EXPECT_FALSE(keys::VehicleStatus::owned(*s, 3));
  s->setInt("VehicleStatus3", 2);  // only 1 means owned
  EXPECT_FALSE(keys::VehicleStatus::owned(*s, 3));
  keys::VehicleStatus::setOwned(*s, 3);
  EXPECT_TRUE(keys::VehicleStatus::owned(*s, 3));
  // Spending the exact balance must leave 0, and the next sum builds on that: 1000 - 1000 + 2000 =
  // 2000.
  keys::Coins.set(*s, 1000);
  addCoins(*s, -1000);
  addCoins(*s, 2000);
  EXPECT_EQ(keys::Coins.get(*s), 2000);
}

TEST(StoredKeysTest, CoinsSaturateAtTheLargestIntAndNeverGoBelowZero) {
  auto s = engine::SettingsStore::inMemory();
  // This balance is 647 below INT32_MAX, so adding 2000 would run 1353 past it.
  keys::Coins.set(*s, 2147483000);
  addCoins(*s, 2000);
  EXPECT_EQ(keys::Coins.get(*s), INT32_MAX);
  // The largest addition to a full balance. A plain 32-bit signed sum would overflow here, which
  // is undefined behaviour in C++.
  addCoins(*s, INT32_MAX);
  EXPECT_EQ(keys::Coins.get(*s), INT32_MAX);
  keys::Coins.set(*s, 100);
  // 100 - 500 would be -400, and the balance stops at 0 instead.
  addCoins(*s, -500);
  EXPECT_EQ(keys::Coins.get(*s), 0);
}

TEST(StoredKeysTest, OutOfRangeStoredValuesReadWithinTheirRangeAndStayStored) {
  struct Case {
    const IntKey& key;
    std::int32_t stored;
    std::int32_t reads;
  };
  const Case cases[] = {
      {keys::Coins, -5, 0},
      {keys::Coins, INT32_MAX, INT32_MAX},
      {keys::StoryModeLevels, 99, kStoryLevelCount},
      {keys::StoryModeLevels, -1, 0},
      {keys::ArcadeModeLevels, 11, kArcadeLevelCount},
      {keys::ArcadeModeLevels, 4, 4},
      {keys::LevelOpenWorld, 9, 8},
      {keys::LevelOpenWorld, -2, 0},
  };
  for (const Case& c : cases) {
    auto s = engine::SettingsStore::inMemory();
    // Writing by name puts the number in the store as it is, so the read has to bring it into
    // range. The read must not repair the store either, which the second check below confirms.
    s->setInt(c.key.name, c.stored);
    EXPECT_EQ(c.key.get(*s), c.reads) << c.key.name << " " << c.stored;
    EXPECT_EQ(s->getInt(c.key.name), c.stored) << "left on disk as it is";
  }
  auto s = engine::SettingsStore::inMemory();
  // The debt is dropped before the sum, not after it: the result is 0 + 1000, not -300 + 1000 =
  // 700.
  s->setInt("Coins", -300);
  addCoins(*s, 1000);
  EXPECT_EQ(keys::Coins.get(*s), 1000) << "a negative balance counts as none";
}

TEST(StoredKeysTest, ChaseViewOptionsReadInsideTheirRange) {
  struct Case {
    const char* what;
    std::optional<float> stored;
    float distance;
  };
  // NaN compares false with both ends of a range, so a plain clamp can let it through. It has to
  // read as the default 5, like a value never set.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"never set", std::nullopt, 5.0f},      {"in range", 7.25f, 7.25f},   {"too near", 1.0f, 3.5f},
      {"too far", 40.0f, 9.0f},               {"not a number", nan, 5.0f},
  };
  for (const Case& c : cases) {
    auto s = engine::SettingsStore::inMemory();
    // An empty row writes nothing, which is how the default is reached.
    if (c.stored) s->setFloat(keys::CameraDistance.name, *c.stored);
    EXPECT_FLOAT_EQ(keys::CameraDistance.get(*s), c.distance) << c.what;
  }
  auto s = engine::SettingsStore::inMemory();
  keys::CameraFieldOfView.set(*s, 120);
  // Read by raw name, since the key's own get could hide an unclamped write by clamping it again.
  EXPECT_FLOAT_EQ(s->getFloat(keys::CameraFieldOfView.name), 80) << "writes are held to the range";
}

// What a stored record means, whatever another build, a tool or a damaged file left there: a
// time or stars that no run can give read as no record at all, so the pair never half-counts.
TEST(StoredKeysTest, ALevelRecordReadsOnlyWhatARunCanGive) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::optional<float> seconds;
    std::optional<int> stars;
    std::optional<LevelRecord> expected;
  };
  // A time counts when it is above 0 and at most kCountdownSeconds, the end included; stars count
  // from 1 to 3. The 3.0e38 row is a finite float, so a test for infinity alone would accept it.
  const Case cases[] = {
      {"a whole record", 83.5f, 2, LevelRecord{83.5f, 2}},
      {"the whole countdown", kCountdownSeconds, 1, LevelRecord{kCountdownSeconds, 1}},
      {"nothing stored", std::nullopt, std::nullopt, std::nullopt},
      {"a time without stars", 60.0f, std::nullopt, std::nullopt},
      {"stars without a time", std::nullopt, 3, std::nullopt},
      {"a negative time", -4.0f, 3, std::nullopt},
      {"no time at all", 0.0f, 3, std::nullopt},
      {"not a number", nan, 3, std::nullopt},
      {"infinite", inf, 3, std::nullopt},
      {"longer than the countdown", kCountdownSeconds + 0.5f, 1, std::nullopt},
      {"absurd", 3.0e38f, 2, std::nullopt},
      {"no stars", 60.0f, 0, std::nullopt},
      {"four stars", 60.0f, 4, std::nullopt},
      {"negative stars", 60.0f, -2, std::nullopt},
  };
  for (const Case& c : cases) {
    auto s = engine::SettingsStore::inMemory();
    if (c.seconds) s->setFloat("BestTimeArcade3", *c.seconds);
    if (c.stars) s->setInt("StarsArcade3", *c.stars);
    EXPECT_EQ(keys::LevelRecords::best(*s, ModeId::ArcadeMode, 3), c.expected) << c.what;
  }
  auto s = engine::SettingsStore::inMemory();
  s->setString("BestTimeStory0", "fast");  // the wrong type reads as missing
  // The stars are valid, so only the mistyped time can void the pair.
  s->setInt("StarsStory0", 3);
  EXPECT_FALSE(keys::LevelRecords::best(*s, ModeId::StoryMode, 0));
}

// Time and stars are kept separately, so the record left behind may mix two runs: {90, 3} followed
// by {80, 2} becomes {80, 3}. The result of keep speaks only of the time, so gaining a star on a
// slower run returns false. A damaged record counts as none, otherwise its -5 seconds could never
// be beaten.
TEST(StoredKeysTest, ARecordKeepsTheFastestTimeAndTheMostStars) {
  struct Case {
    const char* what;
    std::optional<LevelRecord> kept;
    LevelRecord run;
    bool newBest;
    std::optional<LevelRecord> after;
  };
  const Case cases[] = {
      {"the first completion", std::nullopt, {90, 2}, true, LevelRecord{90, 2}},
      {"a faster run", LevelRecord{90, 2}, {70, 3}, true, LevelRecord{70, 3}},
      {"a slower run", LevelRecord{70, 3}, {90, 2}, false, LevelRecord{70, 3}},
      {"a slower run under new star times", LevelRecord{70, 1}, {90, 2}, false, LevelRecord{70, 2}},
      {"a faster run under stricter star times", LevelRecord{90, 3}, {80, 2}, true, LevelRecord{80, 3}},
      {"a run no countdown could time", LevelRecord{70, 3}, {-1, 3}, false, LevelRecord{70, 3}},
      {"after a damaged record", LevelRecord{-5, 9}, {120, 1}, true, LevelRecord{120, 1}},
  };
  for (const Case& c : cases) {
    auto s = engine::SettingsStore::inMemory();
    if (c.kept) {
      // Seeded by name and not through keep, so that the damaged row reaches the store.
      s->setFloat(keys::bestTimeName(ModeId::OpenWorld, 5), c.kept->seconds);
      s->setInt(keys::starsName(ModeId::OpenWorld, 5), c.kept->stars);
    }
    EXPECT_EQ(keys::LevelRecords::keep(*s, ModeId::OpenWorld, 5, c.run), c.newBest) << c.what;
    EXPECT_EQ(keys::LevelRecords::best(*s, ModeId::OpenWorld, 5), c.after) << c.what;
  }
  // These names are the saved format. A change to them would leave records already stored under
  // the old names unread.
  EXPECT_EQ(keys::bestTimeName(ModeId::StoryMode, 12), "BestTimeStory12");
  EXPECT_EQ(keys::starsName(ModeId::OpenWorld, 0), "StarsOpenWorld0");
}
