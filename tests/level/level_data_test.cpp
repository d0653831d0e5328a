/*
 * Checks how a levels file is read: what a good one yields, and that a broken one is refused whole
 * in favour of the shipped levels. A test takes the shipped levels as JSON, changes an entry where
 * the case needs it, writes the text to a temporary file and loads that against the shipped town's
 * graph, which places the starts. Results are judged by the returned book and by the log lines
 * that the fixture's sink gathers in one list. That list must be emptied before a further load in
 * the same test, or earlier warnings are counted again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>

#include "ShippedTown.h"
#include "content/level/LevelData.h"
#include "engine/core/Engine.h"
#include "game/level/storymodelevels.h"

using nlohmann::json;

namespace {

// Parsed anew and returned by value, so a case can damage its copy and the next one still starts
// from the whole file.
json shippedLevels() {
  std::ifstream in(content::dataFile("levels.json"));
  return json::parse(in);
}

class LevelDataTest : public ::testing::Test {
 protected:
  engine::Engine engine;  // its log hears the loader's warnings
  std::vector<std::string> warnings;
  // Named by the process id alone: parallel processes stay apart, while the tests of one process
  // share the path and count on TearDown to clear it.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("patrol-levels-" + std::to_string(::getpid()) + ".json");
  void SetUp() override {
    // The level of a line is not looked at. Whatever the engine logs is counted, so a plain notice
    // would also break the checks for no warning or just one.
    engine.log().setSink([this](std::string_view, std::string_view line) { warnings.emplace_back(line); });
  }
  void TearDown() override { std::filesystem::remove_all(file); }

  void write(const std::string& text) { std::ofstream(file) << text; }
  std::optional<content::LevelBook> load() { return content::loadLevels(file, shippedTown().graph); }

  // A file the game cannot play: the shipped levels are played instead, and one warning names
  // the file, the entry and the fault.
  void expectShippedLevelsInstead(const std::string& named, const std::string& what) {
    // Cleared first, as tests call this once per case on the same fixture. A book comes back even
    // for a broken file, so a load() that succeeds proves nothing alone; the one warning tells the
    // fallback from a normal load.
    warnings.clear();
    const auto book = load();
    ASSERT_TRUE(book) << what;
    EXPECT_EQ(book->story.size(), 20u) << what;
    EXPECT_EQ(book->arcade.size(), 10u) << what;
    EXPECT_EQ(book->story.front().title, shippedLevels()["story"][0]["title"].get<std::string>()) << what;
    ASSERT_EQ(warnings.size(), 1u) << what;
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(named), std::string::npos) << what << ": " << warnings[0];
    EXPECT_NE(warnings[0].find("using the shipped"), std::string::npos) << warnings[0];
  }
};

// The shipped levels go through the temporary file like any other text. A refused file would also
// give 20 and 10 levels, so the empty warnings list is what shows that this one was accepted.
TEST_F(LevelDataTest, ShippedLevelsLoadWithEveryPointOnTheTown) {
  write(shippedLevels().dump());
  const auto loaded = load();
  ASSERT_TRUE(loaded);
  // gtest evaluates the streamed part only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  const content::LevelBook& book = *loaded;
  ASSERT_EQ(book.story.size(), 20u);
  ASSERT_EQ(book.arcade.size(), 10u);
  for (const auto* mode : {&book.story, &book.arcade})
    for (const content::LevelDefinition& level : *mode) {
      EXPECT_FALSE(level.title.empty());
      EXPECT_GE(level.introSeconds, content::kMinIntroSeconds);
      EXPECT_LE(level.introSeconds, content::kMaxIntroSeconds);
      const engine::Vec3 placed = shippedTown().graph.place(level.spawn.place)->position + level.spawn.offset;
      EXPECT_EQ(level.spawn.position, placed) << level.title;
    }
  // A story level ends in its completion volume (at the end of its way, at the station's bay
  // after a chase, or at an escort's destination once the car is there) or in a parking bay.
  for (const content::LevelDefinition& level : book.story)
    EXPECT_TRUE(level.hasFinish || level.hasBay || level.hasEscort) << level.title;
  // The story opens with the briefing at the station, and each briefing's intro has room for
  // the news and a flyover after it.
  EXPECT_TRUE(book.story.front().briefing);
  for (const content::LevelDefinition& level : book.story)
    if (level.briefing) {
      EXPECT_GE(level.introSeconds, game::storymodelevels::kBriefingSeconds + content::kMinFlyoverSeconds) << level.title;
      // Key 1 is the first one the camera moves on to, so its time bounds the wait at key 0. at(1)
      // finds a key in a loaded level, since a file with fewer than two is refused.
      EXPECT_GE(level.introKeys.at(1).time, game::storymodelevels::kBriefingSeconds)
          << level.title << ": the flight waits for the news";
      EXPECT_FALSE(level.news.empty()) << level.title << ": the anchor has words of its own";
    }
}

// The levels spread over the town and the open world plays every kind of mission.
TEST_F(LevelDataTest, StoryLevelsStartApartAndTheOpenWorldPlaysEveryKind) {
  write(shippedLevels().dump());
  const auto book = load();
  ASSERT_TRUE(book);
  // Counts starts greedily: one is added only if it is at least 60 m from those already added.
  // Starts at 0, 50 and 100 m in a row give two, 0 and 100, so the bound of 12 is on separate
  // areas, not on levels.
  std::vector<engine::Vec3> starts;
  for (const content::LevelDefinition& level : book->story) {
    const bool near = std::any_of(starts.begin(), starts.end(),
                                  [&](engine::Vec3 s) { return glm::length(s - level.spawn.position) < 60.0f; });
    if (!near) starts.push_back(level.spawn.position);
  }
  EXPECT_GE(starts.size(), 12u) << "story starts at least 60 m apart";
  std::set<std::string> kinds;
  for (const content::LevelDefinition& task : book->openWorld) kinds.insert(task.kind);
  for (const char* kind : {content::kCheckpointRun, content::kChase, content::kTwoVehicleChase, content::kEscort,
                           content::kParking, content::kCrashSite})
    EXPECT_TRUE(kinds.count(kind)) << kind;
}

// Each broken file is refused whole, never half-loaded, with the file, the entry and the fault.
TEST_F(LevelDataTest, BrokenFilesAreRefusedWithTheEntryAndTheFault) {
  // damage edits a fresh copy of the shipped levels, and message is a fragment the warning must
  // hold. Entries are named by list and zero-based index, so story[3] is the fourth level.
  struct Case {
    const char* why;
    std::function<void(json&)> damage;
    const char* message;
  };
  // Limits are tried from just outside, such as 7.9 and 31 s for an intro of 8 to 30. 1e300 is
  // valid JSON but beyond the largest float, about 3.4e38, and has to be refused as well.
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
         // Equal times are enough for a refusal: a key must be strictly later than the one before
         // it.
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
      {"star times missing", [](json& j) { j["story"][2].erase("stars"); }, "story[2]: missing \"stars\""},
      {"three stars slower than two",
       [](json& j) { j["arcade"][4]["stars"] = {{"three", 120}, {"two", 90}}; }, "arcade[4].stars: three stars under two"},
      {"two stars past the countdown", [](json& j) { j["openWorld"][1]["stars"] = {{"three", 60}, {"two", 301}}; },
       "openWorld[1].stars"},
      {"no time for three stars", [](json& j) { j["story"][9]["stars"] = {{"three", 0}, {"two", 80}}; },
       "story[9].stars"},
      {"star times that are no numbers", [](json& j) { j["story"][9]["stars"] = {{"three", "fast"}, {"two", 80}}; },
       "story[9].stars.three: not a number"},
      {"story level without finish", [](json& j) { j["story"][7].erase("finish"); }, "story[7]: missing \"finish\""},
      {"title that is no text", [](json& j) { j["story"][4]["title"] = 12; }, "story[4].title: not a text"},
      {"a briefing in the arcade", [](json& j) { j["arcade"][3]["briefing"] = true; },
       "arcade[3].briefing: only story levels"},
      {"a briefing flag that is no flag", [](json& j) { j["story"][0]["briefing"] = "yes"; },
       "story[0].briefing: not true or false"},
      {"a briefing with no time for the flyover", [](json& j) { j["story"][0]["intro"]["seconds"] = 20; },
       "story[0].intro.seconds: a briefing's intro lasts the briefing and a flyover"},
      {"news on a level without a briefing", [](json& j) { j["story"][1]["news"] = {"Good evening."}; },
       "story[1].news: only a level with a briefing"},
      {"news with no lines", [](json& j) { j["story"][0]["news"] = json::array(); }, "story[0].news: needs the anchor's lines"},
      {"a news line that is no text", [](json& j) { j["story"][0]["news"] = {"Good evening.", 4}; },
       "story[0].news: a line is not a text"},
      {"an open-world task missing", [](json& j) { j["openWorld"].erase(j["openWorld"].begin()); },
       "openWorld: has 8 levels"},
      {"an open-world task that cannot end", [](json& j) { j["openWorld"][7]["checkpoints"] = json::array(); },
       "openWorld[7].checkpoints: needs at least one checkpoint"},
      {"a start facing a way no lane near it runs",
       [](json& j) { j["story"][1]["spawn"] = {{"place", "crash_field"}, {"heading", 90}}; },
       "story[1].spawn.heading: no lane near the start runs that way"},
      {"a heading that is no number", [](json& j) { j["story"][1]["spawn"]["heading"] = "north"; },
       "story[1].spawn.heading: not a number"},
      {"a two-vehicle chase in the arcade",
       [](json& j) {
         // A story level is put in whole and only its finish taken off, so that the warning names
         // its kind as the fault.
         j["arcade"][6] = j["story"][7];
         j["arcade"][6].erase("finish");
       },
       "arcade[6].kind: two-vehicle chases are the story's and the open world's"},
  };
  for (const Case& c : cases) {
    json levels = shippedLevels();
    c.damage(levels);
    write(levels.dump());
    expectShippedLevelsInstead(c.message, c.why);
  }
}

// A start that names its heading stands on the lane nearest it that runs that way, whichever
// side of the street the point falls on; one without a heading is left to the nearest lane.
TEST_F(LevelDataTest, AStartFacesTheWayItsHeadingSays) {
  json levels = shippedLevels();
  const float headings[] = {0, 90, 180, 270};
  for (std::size_t n = 0; n < 4; ++n) {
    const float yaw = headings[n];
    // Yaw 0 looks along +z and 90 along +x, so heading 90 gives along = (1, 0, 0). The start is
    // put 30 m out from the junction that way, onto the street that leaves on that side.
    const engine::Vec3 along{std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
    levels["arcade"][n]["spawn"] = {{"place", "junction_5_5"}, {"offset", {along.x * 30, 0, along.z * 30}}, {"heading", yaw}};
  }
  levels["arcade"][4]["spawn"].erase("heading");
  write(levels.dump());
  const auto book = load();
  ASSERT_TRUE(book);
  for (std::size_t n = 0; n < 4; ++n) {
    const content::LevelDefinition& level = book->arcade[n];
    ASSERT_TRUE(level.spawnOnLane) << n;
    const float yaw = headings[n];
    const engine::Vec3 along{std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
    // With unit directions 0.9 allows about 26 degrees either way; the oncoming lane would give
    // about -1 and fail.
    EXPECT_GT(glm::dot(level.spawnOnLane->heading, along), 0.9f) << "heading " << yaw;
    EXPECT_LT(glm::length(level.spawnOnLane->position - level.spawn.position), 4.0f) << "heading " << yaw;
    // Right-hand traffic: the lane lies right of the street's middle, looking the way it runs.
    const engine::Vec3 right{along.z, 0.0f, -along.x};
    // For yaw 0 right is +x, for yaw 90 it is -z. Half a metre to that side rules out both the
    // middle line and the oncoming lane.
    EXPECT_GT(glm::dot(level.spawnOnLane->position - level.spawn.position, right), 0.5f) << "heading " << yaw;
  }
  EXPECT_FALSE(book->arcade[4].spawnOnLane);
}

// The level's time of day: a word the game knows, or day; a word it does not know is no reason
// to refuse the file, only a warning.
TEST_F(LevelDataTest, TimeOfDayIsReadAndAnUnknownOneIsPlayedByDay) {
  using content::TimeOfDay;
  struct Case {
    const char* why;
    std::optional<json> value;  // none: the key is left out
    TimeOfDay read;
    bool warned;
  };
  // An empty value and a JSON null differ: the first leaves the key out and is day without a word,
  // the second writes the key and is warned about.
  const Case cases[] = {
      {"absent", std::nullopt, TimeOfDay::Day, false},
      {"day", json("day"), TimeOfDay::Day, false},
      {"dusk", json("dusk"), TimeOfDay::Dusk, false},
      {"night", json("night"), TimeOfDay::Night, false},
      {"an unknown word", json("noon"), TimeOfDay::Day, true},
      {"a word in capitals", json("NIGHT"), TimeOfDay::Day, true},
      {"a number", json(3), TimeOfDay::Day, true},
      {"nothing", json(nullptr), TimeOfDay::Day, true},
  };
  for (const Case& c : cases) {
    json levels = shippedLevels();
    json& level = levels["arcade"][4];
    level.erase("timeOfDay");
    if (c.value) level["timeOfDay"] = *c.value;
    write(levels.dump());
    warnings.clear();
    const auto book = load();
    ASSERT_TRUE(book) << c.why;
    EXPECT_EQ(book->arcade[4].time, c.read) << c.why;
    EXPECT_EQ(book->arcade[4].title, level["title"].get<std::string>()) << c.why << ": the file itself is played";
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.why;
    if (c.warned) {
      EXPECT_NE(warnings[0].find("arcade[4].timeOfDay"), std::string::npos) << warnings[0];
    }
  }
}

// The levels whose words say night are played at night: the story's "NIGHT WATCH" and the open
// world's "NIGHT MARKET"; a few that close a working day at dusk; the rest by day.
TEST_F(LevelDataTest, TheNightLevelsArePlayedAtNight) {
  write(shippedLevels().dump());
  const auto book = load();
  ASSERT_TRUE(book);
  // Keyed by title across all three modes, so titles must be distinct here: a repeated one would
  // keep only the last level's time.
  std::map<std::string, content::TimeOfDay> when;
  for (const auto* mode : {&book->story, &book->arcade, &book->openWorld})
    for (const content::LevelDefinition& l : *mode) when[l.title] = l.time;
  EXPECT_EQ(when.at("NIGHT WATCH"), content::TimeOfDay::Night);
  EXPECT_EQ(when.at("NIGHT MARKET"), content::TimeOfDay::Night);
  for (const auto& [title, time] : when) {
    // Checked both ways: a night level needs NIGHT in its title, and a title with NIGHT needs a
    // night level, so either edit alone fails.
    EXPECT_EQ(time == content::TimeOfDay::Night, title.find("NIGHT") != std::string::npos) << title;
  }
  for (const char* title : {"THE LONG LOOP", "LAST DUTY", "GRAND SWEEP"}) EXPECT_EQ(when.at(title), content::TimeOfDay::Dusk);
}

TEST_F(LevelDataTest, AFileThatIsNoJsonObjectOrAFolderIsRefused) {
  // Each text is paired with the fragment expected in the warning. Well-formed JSON is not enough:
  // the list parses but has no keys to find levels by, so it gets a fault of its own.
  const std::pair<const char*, const char*> texts[] = {
      {"", "not valid JSON"}, {"[1, 2]", "not a JSON object"}, {"{\"story\": [", "not valid JSON"},
      {"\xEF\xBB\xBF\xFF", "not valid JSON"}};
  for (const auto& [text, named] : texts) {
    write(text);
    expectShippedLevelsInstead(named, text);
  }
  // A directory cannot be created where a file of that name stands, so the last text's file goes
  // first. TearDown's remove_all then takes the folder away.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
  expectShippedLevelsInstead("not a file", "a folder");
}

}  // namespace
