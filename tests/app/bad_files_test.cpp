// The game started on data and settings files a player or a tool has spoiled: a folder where a
// file should be, a value of the wrong kind, a number out of range. Each start reaches the menu
// and runs on, and one warning names the file and the field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ChildGame.h"

namespace fs = std::filesystem;

namespace {

struct BadFile {
  // Becomes part of the test's name and of its temporary folder, so it must be unique and hold
  // only letters, digits or underscores.
  const char* name;
  std::function<void(const fs::path& data, const fs::path& save)> spoil;
  const char* warning;  // the line naming the file and the field
};

// Changes one field under "ads" and writes the rest back as it was, so a warning about the file
// can be traced to that field.
void setAdsField(const fs::path& data, const char* field, const nlohmann::json& value) {
  std::ifstream in(data / "build-settings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["ads"][field] = value;
  std::ofstream(data / "build-settings.json") << settings.dump();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the game
// starts.
void writeServices(const fs::path& save, const char* text) { std::ofstream(save / "services.json") << text; }

// Each row spoils one thing. The banner's paidMicros, 18446744073709551615, is the largest
// unsigned 64-bit number; squeezed into a signed one it would become -1, yet the warning must
// still call it out of range.
const BadFile kBadFiles[] = {
    {"TestAdsAsText", [](auto& data, auto&) { setAdsField(data, "testAds", "no"); },
     "build-settings.json: ads.testAds is not true or false"},
    {"TestAdsAsNumber", [](auto& data, auto&) { setAdsField(data, "testAds", 3); },
     "build-settings.json: ads.testAds is not true or false"},
    {"BannersAsText", [](auto& data, auto&) { setAdsField(data, "banners", "patrol-city/banner-main"); },
     "build-settings.json: ads.banners is not a list of unit ids"},
    {"BuildSettingsAFolder",
     [](auto& data, auto&) {
       // The file has to go first, since a folder cannot be created at a path a file already
       // holds.
       fs::remove(data / "build-settings.json");
       fs::create_directory(data / "build-settings.json");
     },
     "build-settings.json: not a file"},
    {"ServicesAFolder", [](auto&, auto& save) { fs::create_directory(save / "services.json"); },
     "services.json is not a file"},
    {"ServicesNotJson", [](auto&, auto& save) { writeServices(save, "{\"ads\": "); }, "services.json is not a JSON object"},
    {"PaidMicrosPastTheLargestWholeNumber",
     [](auto&, auto& save) { writeServices(save, R"({"ads": {"paidMicros": {"banner": 18446744073709551615}}})"); },
     "services.json: ads.paidMicros.banner is outside 0..1000000000"},
    {"NegativePaidMicros",
     [](auto&, auto& save) { writeServices(save, R"({"ads": {"paidMicros": {"interstitial": -15000}}})"); },
     "services.json: ads.paidMicros.interstitial is outside 0..1000000000"},
    {"FillOutOfRange", [](auto&, auto& save) { writeServices(save, R"({"ads": {"defaultUnit": {"fill": 7}}})"); },
     "services.json: ads.defaultUnit.fill is outside 0..1"},
    {"SecondsAsText", [](auto&, auto& save) { writeServices(save, R"({"consent": {"updateSeconds": "soon"}})"); },
     "services.json: consent.updateSeconds is not a number"},
    {"SectionAsList", [](auto&, auto& save) { writeServices(save, R"({"analytics": [true]})"); },
     "services.json: analytics is not an object"},
};

class BadFileTest : public ::testing::TestWithParam<BadFile> {
 protected:
  fs::path root, data, save;
  void SetUp() override {
    // The process id and the case name keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("patrol-bad-files-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(root);
    data = root / "data";
    save = root / "save";
    // This also creates root, which must exist before the data folder is copied into it.
    fs::create_directories(save);
    // The rows spoil this copy, never the shipped data. PATROL_DATA must be set for the test to
    // run.
    fs::copy(std::getenv("PATROL_DATA"), data, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root); }
};

TEST_P(BadFileTest, TheGameStartsAndNamesTheFileAndField) {
  GetParam().spoil(data, save);
  const fs::path errors = root / "stderr.txt";
  // Kept as a string of its own, because setenv may invalidate the pointer getenv returned.
  const std::string shipped = std::getenv("PATROL_DATA");
  ::setenv("PATROL_DATA", data.c_str(), 1);
  {
    // The child takes its environment at the fork inside the constructor, so the variable can be
    // put back at once; the next case's SetUp copies from it again.
    ChildGame game({"--headless", "--offline", "--data-dir", save.string()}, errors.string());
    ::setenv("PATROL_DATA", shipped.c_str(), 1);
    game.send("wait 4\nstate\n");
    const auto line = game.readLine();
    ASSERT_TRUE(line) << "the game ended early";
    EXPECT_EQ(nlohmann::json::parse(*line)["scene"]["name"], "menu");
    // The end of the input ends the script, and the game then leaves with code 0. Waiting for that
    // also means its error output is complete before it is read below.
    game.closeInput();
    EXPECT_EQ(game.wait(), 0);
  }
  std::stringstream text;
  text << std::ifstream(errors).rdbuf();
  EXPECT_NE(text.str().find(GetParam().warning), std::string::npos) << text.str();
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
