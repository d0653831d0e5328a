// The best run's ghost: its track, the file it is kept in (read as outside input: whatever is
// there must never crash the game or race a wrong line), and the gap it shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../BinaryFiles.h"
#include "engine/core/CacheFile.h"
#include "engine/core/Engine.h"
#include "game/ghost/GhostRun.h"
#include "game/ghost/GhostTrack.h"

namespace fs = std::filesystem;
using game::GhostPose;
using game::GhostRun;
using game::GhostTrack;

namespace {

constexpr std::int32_t kSedan = 0, kHatch = 1;  // garage indices

// Lays the samples along +z at x = 0 with even spacing, so distance tells time. n samples span n -
// 1 intervals: 40 of them last 39 sample steps.
GhostTrack straightTrack(int samples, float metresPerSample) {
  GhostTrack t;
  t.runSeconds = (samples - 1) * GhostTrack::kSampleSeconds;
  for (int i = 0; i < samples; ++i) t.add({{0, 0, i * metresPerSample}, 0});
  return t;
}

// Three poses make two 0.1 s legs, 2 m along +z and then 4 m along +x. Halfway between headings
// 350 and 10 is north, where plain averaging would give 180.
TEST(GhostTrackTest, PosesBetweenSamplesAndTheNearestPointOfTheLine) {
  GhostTrack t;
  t.add({{0, 0, 0}, 350});
  t.add({{0, 0, 2}, 10});
  t.add({{4, 0, 2}, 90});
  EXPECT_NEAR(t.at(0.05f).position.z, 1.0f, 1e-4f);
  EXPECT_NEAR(std::fmod(t.at(0.05f).yaw + 360.0f, 360.0f), 0.0f, 1e-3f) << "the short way round through north";
  EXPECT_EQ(t.at(-3).position, (engine::Vec3{0, 0, 0})) << "held at the start";
  EXPECT_EQ(t.at(99).position, (engine::Vec3{4, 0, 2})) << "held at the end";

  // The nearest point to (1, 0, 0.5) lies a quarter of the way along the first leg, 0.5 of 2 m, so
  // at 0.025 s; the 1 m in x is left as the distance.
  const auto onFirst = t.nearest({1, 0, 0.5f}, 0, t.duration());
  ASSERT_TRUE(onFirst);
  EXPECT_NEAR(onFirst->seconds, 0.025f, 1e-4f);
  EXPECT_NEAR(onFirst->distance, 1.0f, 1e-4f);
  // x = 3 is three quarters of the second leg, which begins at 0.1 s: 0.1 + 0.075 = 0.175 s.
  const auto onSecond = t.nearest({3, 0, 5}, 0, t.duration());
  ASSERT_TRUE(onSecond);
  EXPECT_NEAR(onSecond->seconds, 0.175f, 1e-4f);
  EXPECT_NEAR(onSecond->distance, 3.0f, 1e-4f);
  EXPECT_FALSE(GhostTrack{}.nearest({0, 0, 0}, 0, 1)) << "no line, no match";
}

// The two limits are tied: raising kMostSamples alone could yield a track that is written and then
// refused as too large when it is read back.
TEST(GhostTrackTest, ATrackIsCappedAtItsMostSamples) {
  GhostTrack t;
  for (std::size_t i = 0; i < GhostTrack::kMostSamples + 50; ++i) t.add({{0, 0, float(i)}, 0});
  EXPECT_EQ(t.samples.size(), GhostTrack::kMostSamples);
  EXPECT_LE(game::encodeGhostTrack(t).size(), game::kMostGhostFileBytes) << "a full track fits the file limit";
}

// Floats are compared exactly, so the file must hold them unrounded. One heading is changed
// because straightTrack leaves them all 0, which would hide a lost yaw.
TEST(GhostFileTest, AWrittenTrackReadsBackAsItWas) {
  GhostTrack t = straightTrack(40, 1.5f);
  t.samples[7].yaw = 123.5f;
  std::string why;
  const auto back = game::decodeGhostTrack(game::encodeGhostTrack(t), why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->runSeconds, t.runSeconds);
  ASSERT_EQ(back->samples.size(), t.samples.size());
  EXPECT_EQ(back->samples[7].yaw, 123.5f);
  EXPECT_EQ(back->samples[39].position, t.samples[39].position);
}

// A track as the first version of the file had it: no car after the run's seconds.
std::vector<std::uint8_t> withoutItsCar(std::vector<std::uint8_t> file) {
  // The version is byte 7, and the car follows the four bytes of run seconds that begin at 8,
  // hence 12. Both offsets must move with the encoder's layout.
  constexpr std::size_t kVersionAt = 7, kCarAt = 12;
  file[kVersionAt] = 1;
  file.erase(file.begin() + kCarAt);  // a car below 128 is one byte
  // The edits above leave the old checksum wrong, and decodeGhostTrack refuses a file with a
  // changed byte, so signing has to come after the last edit.
  resign(file);
  return file;
}

// Tracks kept by earlier builds still race, driven by the first garage car (which the ghost
// looked like then); this version's file is pinned too.
TEST(GhostFileTest, KnownFilesOfBothVersionsRead) {
  struct Case {
    const char* what;
    Bytes file;
    std::int32_t car;
  };
  const Case cases[] = {
      {"version 1, no car",
       fromHex("5047484f53540001 00002040 02000000 0000803f 00000000 00000040 0000b442"
               "0000c03f 0000803e 00004040 0000b942 70f9ad6d30674fce"),
       GhostTrack::kDefaultCar},
      {"version 2, car 3",
       fromHex("5047484f53540002 00002040 03 02000000 0000803f 00000000 00000040 0000b442"
               "0000c03f 0000803e 00004040 0000b942 688416a8ae27548e"),
       3},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto track = game::decodeGhostTrack(c.file, why);
    ASSERT_TRUE(track) << c.what << ": " << why;
    EXPECT_EQ(track->car, c.car) << c.what;
    EXPECT_EQ(track->runSeconds, 2.5f) << c.what;
    ASSERT_EQ(track->samples.size(), 2u) << c.what;
    EXPECT_EQ(track->samples[1].position, (engine::Vec3{1.5f, 0.25f, 3})) << c.what;
    EXPECT_EQ(track->samples[1].yaw, 92.5f) << c.what;
    // The encoder writes the current version, so a version 1 track would come back with a car
    // added. Cases are told apart by their car alone: a version 2 case with the default car would
    // skip this comparison.
    if (c.car != GhostTrack::kDefaultCar) {
      EXPECT_EQ(game::encodeGhostTrack(*track), c.file) << "written as it was read";
    }
  }
}

// Every cut and every changed byte of a good file is refused with a reason, never read as a
// different line.
TEST(GhostFileTest, ACutOrChangedFileIsRefused) {
  const std::vector<std::uint8_t> good = game::encodeGhostTrack(straightTrack(6, 2));
  for (std::size_t size = 0; size < good.size(); ++size) {
    std::string why;
    EXPECT_FALSE(game::decodeGhostTrack(std::span(good).first(size), why)) << "cut to " << size;
    EXPECT_FALSE(why.empty());
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::vector<std::uint8_t> changed = good;
    // XOR with a nonzero value changes whatever byte is there, 0x00 to 0x5a and 0x5a to 0x00, so
    // no round can leave the file as it was.
    changed[at] ^= 0x5a;
    std::string why;
    EXPECT_FALSE(game::decodeGhostTrack(changed, why)) << "byte " << at << " changed";
  }
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  std::string why;
  EXPECT_FALSE(game::decodeGhostTrack(longer, why)) << "a byte too many";
}

// Crafted files with a valid checksum: only sane tracks are read.
TEST(GhostFileTest, ACraftedTrackOfImpossibleValuesIsRefused) {
  // craft spoils a good track in memory, and encoding it afterwards gives the bad value a checksum
  // that fits. The refusal then rests on the decoder's checks of the values.
  struct Case {
    const char* what;
    std::function<void(GhostTrack&)> craft;
  };
  const Case cases[] = {
      {"a sample that is not a number", [](GhostTrack& t) { t.samples[2].position.x = std::nanf(""); }},
      {"an infinite heading", [](GhostTrack& t) { t.samples[1].yaw = INFINITY; }},
      {"a sample far outside any town", [](GhostTrack& t) { t.samples[3].position.z = 4e9f; }},
      {"a negative run time", [](GhostTrack& t) { t.runSeconds = -3; }},
      {"a run time that is not a number", [](GhostTrack& t) { t.runSeconds = std::nanf(""); }},
      {"a single sample", [](GhostTrack& t) { t.samples.resize(1); }},
      {"a car index no int holds", [](GhostTrack& t) { t.car = -1; }},
  };
  for (const Case& c : cases) {
    GhostTrack t = straightTrack(5, 1);
    c.craft(t);
    std::string why;
    EXPECT_FALSE(game::decodeGhostTrack(game::encodeGhostTrack(t), why)) << c.what;
  }
}

// A car driven by hand along +z, the ghost racing it in a scene of its own.
struct GhostScene {
  engine::Engine engine;
  engine::SceneObject* car = nullptr;
  engine::SceneObject* ghostCar = nullptr;  // of the first garage car
  engine::SceneObject* otherGhostCar = nullptr;  // of the second
  GhostRun* ghost = nullptr;
  std::vector<std::string> warnings;

  explicit GhostScene(const fs::path& folder) {
    // The sink keeps this, so a GhostScene must stay at the address it was built at.
    engine.log().setSink([this](std::string_view level, std::string_view line) {
      if (level == "warning") warnings.emplace_back(line);
    });
    engine.scenes().loadScene(engine.scenes().registerFixture("ghost", [](engine::Scene& s) {
      s.createObject("Car");
      s.createObject("GhostCar").setActive(false);
      s.createObject("OtherGhostCar").setActive(false);
      s.createObject("Ghost").addComponent<GhostRun>();
    }));
    engine.frame(0.02);
    for (engine::SceneObject* root : engine.scenes().activeScene()->roots()) {
      if (root->name() == "Car") car = root;
      if (root->name() == "GhostCar") ghostCar = root;
      if (root->name() == "OtherGhostCar") otherGhostCar = root;
      if (root->name() == "Ghost") ghost = root->getComponent<GhostRun>();
    }
    // The order is that of the garage indices, kSedan and then kHatch. The folder has to be set
    // before begin(), which looks for the kept best there.
    ghost->ghostCars = {ghostCar, otherGhostCar};
    ghost->folder = folder;
  }
  // Drives `seconds` at `speed` metres a second, a fixed step a frame.
  void drive(float seconds, float speed) {
    // Frames last 0.02 s, so there are 50 a second. Adding 0.5 before the cut to int rounds, so a
    // product just short of a whole number, such as 149.99999, still gives 150 frames.
    for (int i = 0; i < int(seconds * 50 + 0.5f); ++i) {
      // The frame runs before the move, so it sees the position the previous step left. Starting
      // from 0, drive(1, 10) ends at 10 m while its last frame saw 9.8 m; checks on gap and place
      // need a tolerance for that.
      engine.frame(0.02);
      car->transform().setPosition(car->transform().position() + engine::Vec3{0, 0, speed * 0.02f});
    }
  }
  void startAt(float z) { car->transform().setPosition({0, 0, z}); }
};

class GhostRunTest : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("patrol-ghost-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // A best run of story level 1: 10 s at 10 m/s, kept.
  void keepABestRun() {
    // The scene is local, so a later GhostScene can get the ghost only from the file. The order
    // matters: finish(), then keepAsBest(), then a frame that writes. The 10 s given to
    // keepAsBest() is what a later begin() must name as the best, or the file is not raced.
    GhostScene first(folder);
    first.startAt(0);
    first.ghost->begin(*first.car, kSedan, "story-1", std::nullopt, true);
    EXPECT_FALSE(first.ghost->racing()) << "nothing to race on the first run";
    first.drive(10, 10);
    first.ghost->finish();
    first.ghost->keepAsBest(10.0f);
    first.engine.frame(0.02);  // kept once the result that made it the best has landed
    EXPECT_TRUE(fs::exists(first.ghost->fileFor("story-1")));
    EXPECT_TRUE(first.warnings.empty());
  }
};

// The gap is the run's time less the ghost's time at the same place, so positive is behind.
// Setting off 1 s late at 10 m/s, the car is at 30 m after 4 s, where the ghost was at 3 s: +1.
TEST_F(GhostRunTest, TheBestRunRacesTheNextWithTheGapAtTheSamePlace) {
  keepABestRun();
  ASSERT_TRUE(fs::exists(folder / "ghost-story-1.bin"));

  struct Case {
    const char* what;
    float waitSeconds, speed;
    float expectedGap;
  };
  const Case cases[] = {
      {"a second late at the same speed", 1.0f, 10, 1.0f},
      {"twice as fast", 0.0f, 20, -4.0f},  // at 4 s it is where the ghost was at 8 s
  };
  for (const Case& c : cases) {
    GhostScene next(folder);
    next.startAt(0);
    next.ghost->begin(*next.car, kSedan, "story-1", 10.0f, true);
    EXPECT_TRUE(next.ghost->racing()) << c.what;
    // Speed 0 lets the run's time go on while the car stands. Both cases add up to 4 s, so the
    // ghost is expected at 4 * 10 = 40 m in each.
    next.drive(c.waitSeconds, 0);
    next.drive(4.0f - c.waitSeconds, c.speed);
    ASSERT_TRUE(next.ghost->gap()) << c.what;
    EXPECT_NEAR(*next.ghost->gap(), c.expectedGap, 0.1f) << c.what;
    EXPECT_TRUE(next.ghostCar->activeSelf()) << c.what;
    EXPECT_NEAR(next.ghostCar->transform().position().z, 40.0f, 0.5f) << c.what << ": the ghost drives its own time";
    next.ghost->finish();
    EXPECT_FALSE(next.ghostCar->activeSelf()) << c.what << ": the ghost goes with the run";
  }
}

// Each case keeps a best run driven in one car, or a kept file that says another, and the next
// run (in the sedan) is raced by the ghost of that car.
TEST_F(GhostRunTest, TheGhostIsTheCarTheBestRunWasDrivenIn) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> keep;
    bool otherCarShown;
  };
  const auto keepDrivenIn = [this](std::int32_t car, std::function<Bytes(Bytes)> file) {
    GhostScene first(folder);
    first.ghost->begin(*first.car, car, "story-1", std::nullopt, true);
    first.drive(10, 10);
    first.ghost->finish();
    first.ghost->keepAsBest(10.0f);
    first.engine.frame(0.02);
    const fs::path kept = first.ghost->fileFor("story-1");
    writeFile(kept, file(readFile(kept)));
  };
  const auto asKept = [](Bytes b) { return b; };
  // Index 7 lies past the two ghostCars and falls back to the first, as a track that names no car
  // does.
  const Case cases[] = {
      {"a best run in the hatch", [&](const fs::path&) { keepDrivenIn(kHatch, asKept); }, true},
      {"a best run in the sedan", [&](const fs::path&) { keepDrivenIn(kSedan, asKept); }, false},
      {"a track of the first version, which named no car",
       [&](const fs::path&) { keepDrivenIn(kHatch, withoutItsCar); }, false},
      {"a car the garage no longer has", [&](const fs::path&) { keepDrivenIn(7, asKept); }, false},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    c.keep(folder);
    GhostScene next(folder);
    next.ghost->begin(*next.car, kSedan, "story-1", 10.0f, true);
    next.drive(1, 10);
    ASSERT_TRUE(next.ghost->racing()) << c.what;
    EXPECT_EQ(next.ghost->ghostCar(), c.otherCarShown ? next.otherGhostCar : next.ghostCar) << c.what;
    EXPECT_EQ(next.otherGhostCar->activeSelf(), c.otherCarShown) << c.what;
    EXPECT_EQ(next.ghostCar->activeSelf(), !c.otherCarShown) << c.what;
    EXPECT_EQ(next.ghost->recorded().car, kSedan) << c.what << ": this run's own car is recorded";
  }
}

// A next run that begins before the frame that keeps the best (an open-world task accepted at
// once): the best is kept as its own level's, not the next one's.
TEST_F(GhostRunTest, ABestKeptJustBeforeTheNextRunBeginsIsKeptForItsOwnLevel) {
  // Both runs share one GhostRun, and the second begin() comes before a frame could write the
  // first. What waits to be written must therefore keep its own level, apart from the one begin()
  // sets.
  GhostScene run(folder);
  run.ghost->begin(*run.car, kSedan, "openworld-2", std::nullopt, true);
  run.drive(3, 10);
  run.ghost->finish();
  run.ghost->keepAsBest(3.0f);
  run.ghost->begin(*run.car, kSedan, "openworld-3", std::nullopt, true);
  run.engine.frame(0.02);
  EXPECT_TRUE(fs::exists(run.ghost->fileFor("openworld-2")));
  EXPECT_FALSE(fs::exists(run.ghost->fileFor("openworld-3")));
}

// The car drives parallel to the kept line and 60 m off it, too far for a match. The two drives
// add up to 11 s, one more than the ghost's own run.
TEST_F(GhostRunTest, OffItsLineTheGapIsNotShownAndAfterItsEndTheGhostIsGone) {
  keepABestRun();
  GhostScene next(folder);
  next.car->transform().setPosition({60, 0, 0});  // another street
  next.ghost->begin(*next.car, kSedan, "story-1", 10.0f, true);
  next.drive(2, 10);
  EXPECT_FALSE(next.ghost->gap());
  next.drive(9, 10);
  EXPECT_FALSE(next.ghostCar->activeSelf()) << "past its own finish";
}

// Racing needs both the race flag and a best equal to the kept run's 10 s, and each case breaks
// one of them. Recording depends on neither: 1 s gives ten tenths plus the first sample, 11.
TEST_F(GhostRunTest, NoGhostWhenSwitchedOffOrNotTheBestRunButTheRunIsRecorded) {
  keepABestRun();
  struct Case {
    const char* what;
    std::optional<float> best;
    bool race;
  };
  const Case cases[] = {
      {"the setting is off", 10.0f, false},
      {"the stored best is another run's", 8.5f, true},
      {"no best is stored", std::nullopt, true},
  };
  for (const Case& c : cases) {
    GhostScene next(folder);
    next.ghost->begin(*next.car, kSedan, "story-1", c.best, c.race);
    next.drive(1, 10);
    EXPECT_FALSE(next.ghost->racing()) << c.what;
    EXPECT_FALSE(next.ghostCar->activeSelf()) << c.what;
    EXPECT_EQ(next.ghost->recorded().samples.size(), 11u) << c.what << ": a sample every tenth, from the start";
  }
}

// A single warning after 50 frames shows that the file is not tried anew each frame.
TEST_F(GhostRunTest, AnUnreadableFileMeansNoGhostAndOneWarning) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"an empty file", [](const fs::path& f) { std::ofstream(f, std::ios::binary); }},
      {"text", [](const fs::path& f) { std::ofstream(f) << "not a ghost"; }},
      {"a folder in its place", [](const fs::path& f) { fs::create_directories(f); }},
      {"too large", [](const fs::path& f) {
         std::ofstream out(f, std::ios::binary);
         out << std::string(game::kMostGhostFileBytes + 1, 'x');
       }},
      {"cut in half", [](const fs::path& f) {
         const std::vector<std::uint8_t> bytes = game::encodeGhostTrack(straightTrack(100, 1));
         std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size() / 2);
       }},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The name has to be the one fileFor() gives for the level begun below, otherwise the file
    // would not be found and its fault not met.
    c.make(folder / "ghost-arcade-2.bin");
    GhostScene next(folder);
    next.ghost->begin(*next.car, kSedan, "arcade-2", 9.9f, true);
    next.drive(1, 10);
    EXPECT_FALSE(next.ghost->racing()) << c.what;
    EXPECT_EQ(next.warnings.size(), 1u) << c.what;
  }
}

// keepsTracks is cleared before begin(), and 3 s would beat the kept 10 s. The frame after
// keepAsBest() is the one that would write, so the bytes are compared only after it.
TEST_F(GhostRunTest, AReplayWatchedKeepsNoTrack) {
  keepABestRun();
  const std::vector<std::uint8_t> kept = [&] {
    std::vector<std::uint8_t> bytes;
    engine::readCacheFile(folder / "ghost-story-1.bin", game::kMostGhostFileBytes, bytes);
    return bytes;
  }();
  GhostScene watched(folder);
  watched.ghost->keepsTracks = false;
  watched.ghost->begin(*watched.car, kSedan, "story-1", 10.0f, true);
  EXPECT_TRUE(watched.ghost->racing()) << "the kept ghost races the replay";
  watched.drive(3, 20);
  watched.ghost->finish();
  watched.ghost->keepAsBest(3.0f);
  watched.engine.frame(0.02);
  std::vector<std::uint8_t> after;
  engine::readCacheFile(folder / "ghost-story-1.bin", game::kMostGhostFileBytes, after);
  EXPECT_EQ(after, kept);
}

// Five frames make 0.1 s, when a second sample would be due; a count still at 1 shows that
// recording stopped with the car, though the GhostRun goes on getting frames.
TEST_F(GhostRunTest, ACarThatGoesEndsTheRunQuietly) {
  GhostScene run(folder);
  run.ghost->begin(*run.car, kSedan, "story-3", std::nullopt, true);
  run.engine.destroy(*run.car);
  for (int i = 0; i < 5; ++i) run.engine.frame(0.02);
  EXPECT_FALSE(run.ghost->gap());
  EXPECT_EQ(run.ghost->recorded().samples.size(), 1u);
}

}  // namespace
