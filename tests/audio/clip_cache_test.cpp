/*
 * Clips are synthesised once, stored as files and read back on later runs, and these tests check
 * that round trip against a real temporary folder. ClipLibrary is the way in that asks for clips
 * by name; ClipCache below it ties each file to a clip name and a recipe number. Damaged files are
 * built by altering a good one, and must be refused with a warning and then replaced by a fresh
 * clip. Warnings from both classes arrive through the fixture's engine log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "../BinaryFiles.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Offset of the first sample in a cache file of `name`.
std::size_t firstSample(std::string_view name) { return 4 + 4 + 8 + 4 + name.size() + 4 + 4 + 4; }

// A rising line from -0.5 to just under 0.5, easy to tell from a synthesised clip. With 480
// frames, sample 240 is 240/480 - 0.5 = 0.
ClipPtr ramp(std::string name, int frames = 480) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = float(i) / float(frames) - 0.5f;
  return std::make_shared<const AudioClip>(std::move(name), 1, std::move(samples));
}

struct ClipCacheTest : ::testing::Test {
  Engine engine;  // for the warnings
  std::vector<std::string> warnings;
  fs::path dir;

  void SetUp() override {
    // The clip classes are never handed this engine, yet their warnings reach its sink, so the
    // engine has to exist while they work.
    engine.log().setSink([this](std::string_view level, std::string_view line) {
      if (level == "warning") warnings.emplace_back(line);
    });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep parallel runs and neighbouring tests apart. The folder is only
    // named and cleared here, not created: the library has to manage when it is missing.
    dir = fs::temp_directory_path() / ("patrol-clips-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Must use the library's own recipe, or the path would not be the one the library reads and
  // writes.
  fs::path clipFile(std::string_view name) const { return ClipCache(dir, ClipLibrary::recipe()).fileFor(name); }
};

}  // namespace

TEST_F(ClipCacheTest, AClipIsMadeOnceAndThenReadFromTheCache) {
  ClipLibrary first;
  first.setCacheDirectory(dir);
  const ClipPtr made = first.get("click");
  ASSERT_TRUE(made);
  ASSERT_TRUE(fs::is_regular_file(clipFile("click")));

  // A later run reads the file: put a different "click" there and that is what it plays.
  const ClipPtr marker = ramp("click");
  // Stored under the current recipe and the right name, so the file is valid in every respect but
  // its sound; getting the ramp back shows that nothing was synthesised.
  writeFile(clipFile("click"), serializeClip(*marker, ClipLibrary::recipe()));
  ClipLibrary later;
  later.setCacheDirectory(dir);
  EXPECT_EQ(later.get("click")->samples(), marker->samples());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ClipCacheTest, OnlyTheClipsAskedForAreMade) {
  ClipLibrary clips;
  clips.setCacheDirectory(dir);
  clips.get("click");
  clips.get("checkpoint");
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename().string());
  // A directory is listed in no set order, so the names are sorted before comparing.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{clipFile("checkpoint").filename().string(), clipFile("click").filename().string()}));
}

TEST_F(ClipCacheTest, CachedSamplesAreExactlyTheSynthesisedOnes) {
  const ClipLibrary plain;
  for (std::string_view name : {"engine_idle", "siren_wail", "applause"}) {
    const ClipPtr made = plain.get(name);
    // The recipe number 7 is arbitrary here; it only has to be the same when writing and reading.
    const ClipPtr back = deserializeClip(serializeClip(*made, 7), name, 7);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(back->samples(), made->samples()) << name;
    EXPECT_EQ(back->channels(), made->channels()) << name;
    EXPECT_EQ(back->sampleRate(), made->sampleRate()) << name;
  }
}

TEST_F(ClipCacheTest, ABadFileIsRefusedAndMadeAgain) {
  const ClipPtr good = ClipLibrary().get("click");
  const Bytes goodFile = serializeClip(*good, ClipLibrary::recipe());
  // For "click" this is 4+4+8+4+5+4+4+4 = 37: the five is the name's length, and the four bytes
  // just before the samples hold the frame count.
  const std::size_t samples = firstSample("click");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
  };
  const Case cases[] = {
      {"empty", [](const fs::path& f) { writeFile(f, {}); }},
      {"truncated", [&](const fs::path& f) { writeFile(f, Bytes(goodFile.begin(), goodFile.begin() + goodFile.size() / 2)); }},
      {"one byte changed",
       [&](const fs::path& f) {
         Bytes b = goodFile;
         // One bit is flipped inside the samples without signing again, so the signature no longer
         // fits.
         b[samples + 10] ^= 0x40;
         writeFile(f, b);
       }},
      {"padded and re-signed",
       [&](const fs::path& f) {
         Bytes b = goodFile;
         // The padding goes in ahead of the last eight bytes and the file is signed again, so its
         // length has to give it away, not its signature.
         b.insert(b.end() - 8, 16, 0);
         resign(b);
         writeFile(f, b);
       }},
      {"foreign bytes", [](const fs::path& f) { writeFile(f, Bytes(4096, 0x5a)); }},
      {"another recipe's samples",
       [&](const fs::path& f) { writeFile(f, serializeClip(*ramp("click"), ClipLibrary::recipe() + 1)); }},
      {"another clip's file", [&](const fs::path& f) { writeFile(f, serializeClip(*ramp("clack"), ClipLibrary::recipe())); }},
      {"a sample that is not a number",
       [&](const fs::path& f) {
         Bytes b = goodFile;
         const float nan = std::numeric_limits<float>::quiet_NaN();
         // Eight bytes on is the third sample, as each float takes four.
         std::memcpy(b.data() + samples + 8, &nan, sizeof nan);
         resign(b);
         writeFile(f, b);
       }},
      {"a sample past full scale",
       [&](const fs::path& f) {
         Bytes b = goodFile;
         const float loud = 40.0f;
         std::memcpy(b.data() + samples, &loud, sizeof loud);
         resign(b);
         writeFile(f, b);
       }},
      {"a frame count past the end",
       [&](const fs::path& f) {
         Bytes b = goodFile;
         const std::uint32_t frames = 0xffffffffu;
         // Claims 4294967295 frames in a short file; the count has to be checked against the bytes
         // present before it is used.
         std::memcpy(b.data() + samples - 4, &frames, sizeof frames);
         resign(b);
         writeFile(f, b);
       }},
      {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
  };
  for (const Case& c : cases) {
    // Each row starts from an empty folder, so nothing left by the row before can affect it.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = clipFile("click");
    c.spoil(file);
    // Without this, a warning from an earlier row would satisfy the check below.
    warnings.clear();
    // The cache is asked directly first, while the spoiled file is still there; the library's get
    // below may replace it.
    EXPECT_EQ(ClipCache(dir, ClipLibrary::recipe()).load("click"), nullptr) << c.what;
    EXPECT_FALSE(warnings.empty()) << c.what << " is refused without a word";

    ClipLibrary clips;
    clips.setCacheDirectory(dir);
    const ClipPtr played = clips.get("click");
    ASSERT_TRUE(played) << c.what;
    EXPECT_EQ(played->samples(), good->samples()) << c.what;
    // In the folder row there may be no regular file to compare, but the clip must have played all
    // the same.
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(readFile(file), goodFile) << c.what << ": the file is made good again";
    }
  }
}

TEST_F(ClipCacheTest, ANewRecipeReplacesTheOldFiles) {
  const ClipPtr clip = ramp("click");
  ClipCache old(dir, 1), current(dir, 2);
  ASSERT_TRUE(old.store(*clip));
  // This name begins with "click" too, so clearing old files by a bare name prefix would wrongly
  // delete it.
  ASSERT_TRUE(ClipCache(dir, 1).store(*ramp("click_long", 960)));
  // Loading under the new recipe comes before storing: the old file must not be taken for a
  // current one.
  EXPECT_EQ(current.load("click"), nullptr);
  ASSERT_TRUE(current.store(*clip));
  EXPECT_FALSE(fs::exists(old.fileFor("click")));
  EXPECT_TRUE(fs::exists(old.fileFor("click_long"))) << "another clip's file stays";
  EXPECT_EQ(current.load("click")->samples(), clip->samples());
}

TEST_F(ClipCacheTest, AnUnwritableCacheStillPlays) {
  fs::create_directories(dir.parent_path());
  writeFile(dir, Bytes{1, 2, 3});  // a file where the folder should be
  ClipLibrary clips;
  clips.setCacheDirectory(dir);
  const ClipPtr clip = clips.get("click");
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->frames(), 0);
  EXPECT_FALSE(warnings.empty());
  fs::remove(dir);
}
