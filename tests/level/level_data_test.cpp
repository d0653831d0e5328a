#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ShippedTown.h"
#include "content/level/LevelData.h"

using nlohmann::json;

namespace {

json shippedLevels() {
  std::ifstream in(content::dataFile("levels.json"));
  return json::parse(in);
}

class LevelDataTest : public ::testing::Test {
 protected:
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("patrol-levels-" + std::to_string(::getpid()) + ".json");
  void TearDown() override { std::filesystem::remove(file); }

  void write(const std::string& text) { std::ofstream(file) << text; }
  content::LevelBook load() { return content::loadLevels(file, shippedTown().graph); }
};

TEST_F(LevelDataTest, ShippedLevelsLoadWithEveryPointOnTheTown) {
  write(shippedLevels().dump());
  const content::LevelBook book = load();
  ASSERT_EQ(book.story.size(), 20u);
  ASSERT_EQ(book.arcade.size(), 10u);
  for (const auto* mode : {&book.story, &book.arcade})
    for (const content::LevelSpec& level : *mode) {
      EXPECT_FALSE(level.title.empty());
      EXPECT_GE(level.introSeconds, content::kMinIntroSeconds);
      EXPECT_LE(level.introSeconds, content::kMaxIntroSeconds);
      const engine::Vec3 placed = shippedTown().graph.place(level.spawn.place)->position + level.spawn.offset;
      EXPECT_EQ(level.spawn.position, placed) << level.title;
    }
  for (const content::LevelSpec& level : book.story) EXPECT_TRUE(level.hasFinish) << level.title;
}

// Each broken file names the file, the entry and the fault, and never half-loads.
TEST_F(LevelDataTest, BrokenFilesAreRefusedWithTheEntryAndTheFault) {
  struct Case {
    const char* why;
    std::function<void(json&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"a story level missing", [](json& j) { j["story"].erase(j["story"].begin()); }, "story: has 19 levels"},
      {"an arcade list that is no list", [](json& j) { j["arcade"] = 3; }, "arcade: not a list"},
      {"unknown mission kind", [](json& j) { j["story"][3]["kind"] = "flying"; }, "story[3].kind: unknown mission"},
      {"unknown place", [](json& j) { j["arcade"][2]["spawn"]["place"] = "the moon"; },
       "arcade[2].spawn: unknown place \"the moon\""},
      {"offset far from its place", [](json& j) { j["story"][0]["spawn"]["offset"] = {0, 0, 900}; },
       "story[0].spawn.offset: more than 500 m"},
      {"offset of two numbers", [](json& j) { j["story"][0]["spawn"]["offset"] = {1, 2}; },
       "story[0].spawn.offset: not three numbers"},
      {"an intro too short", [](json& j) { j["story"][5]["intro"]["seconds"] = 7.9; },
       "story[5].intro.seconds: an intro lasts 8 to 30 seconds"},
      {"an intro too long", [](json& j) { j["arcade"][9]["intro"]["seconds"] = 31; }, "arcade[9].intro.seconds"},
      {"an intro of NaN-like size", [](json& j) { j["arcade"][1]["intro"]["seconds"] = 1e300; }, "out of range"},
      {"camera keys running back",
       [](json& j) {
         auto& keys = j["story"][1]["intro"]["keys"];
         keys[1]["time"] = keys[0]["time"];
       },
       "story[1].intro.keys[1].time: keys must run forward"},
      {"a single camera key",
       [](json& j) {
         auto& keys = j["story"][2]["intro"]["keys"];
         keys.erase(keys.begin() + 1, keys.end());
       },
       "story[2].intro.keys: needs at least two camera keys"},
      {"unknown end rig", [](json& j) { j["arcade"][0]["end"]["rig"] = "drone"; }, "arcade[0].end.rig"},
      {"story level without finish", [](json& j) { j["story"][7].erase("finish"); }, "story[7]: missing \"finish\""},
      {"title that is no text", [](json& j) { j["story"][4]["title"] = 12; }, "story[4].title: not a text"},
  };
  for (const Case& c : cases) {
    json levels = shippedLevels();
    c.damage(levels);
    write(levels.dump());
    try {
      load();
      ADD_FAILURE() << c.why << ": accepted";
    } catch (const content::LevelDataError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(file.filename().string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.why << ": " << what;
    }
  }
}

TEST_F(LevelDataTest, TextThatIsNotAnObjectIsRefused) {
  for (const char* text : {"", "[1, 2]", "{\"story\": [", "\xEF\xBB\xBF\xFF"}) {
    write(text);
    EXPECT_THROW(load(), content::LevelDataError) << text;
  }
}

}  // namespace
