/*
 * Checks how the display options travel between the settings store, the window and the renderer.
 * The first test writes raw values under the stored names and reads them back as a display mode
 * and a quality level, with anything unusable giving the default. The others go the opposite way:
 * a choose call must update the store and also the live engine, with the same fallback for a
 * choice that does not exist.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "game/shell/DisplayOptions.h"

using namespace game;
using engine::DisplayMode;
using engine::QualityLevel;

namespace {

// Width, height, fullscreen, vertical sync: a window of 1280 by 720 with sync on.
constexpr DisplayMode kDefaultMode{1280, 720, false, true};

TEST(DisplayOptionsTest, StoredValuesOutOfRangeOrUnreadableReadAsSoundDefaults) {
  struct Case {
    const char* what;
    std::function<void(engine::SettingsStore&)> store;
    DisplayMode mode;
    QualityLevel quality;
  };
  // Turns a write of one bad value into a store step that repeats it under all four names, so each
  // option meets it in a single case. The inner function keeps its own copy of write because it
  // runs after this one has returned.
  auto each = [](auto write) {
    return [write](engine::SettingsStore& s) {
      for (const char* name : {"Fullscreen", "WindowSize", "VSync", "GraphicsQuality"}) write(s, name);
    };
  };
  // The stored ints are positions in a list: sizes 0, 1 and 2 are 1280x720, 1600x900 and
  // 1920x1080, and quality 0 is Low, 1 Medium. The float case uses 1.0 on purpose of type: read as
  // an int it would be a valid choice, 1600x900 at Medium, yet the defaults must come back.
  const Case cases[] = {
      {"nothing stored", [](engine::SettingsStore&) {}, kDefaultMode, QualityLevel::High},
      {"every option chosen",
       [](engine::SettingsStore& s) {
         s.setInt("Fullscreen", 1);
         s.setInt("WindowSize", 2);
         s.setInt("VSync", 0);
         s.setInt("GraphicsQuality", 0);
       },
       {1920, 1080, true, false}, QualityLevel::Low},
      {"the middle choices", [](engine::SettingsStore& s) {
         s.setInt("WindowSize", 1);
         s.setInt("GraphicsQuality", 1);
       },
       {1600, 900, false, true}, QualityLevel::Medium},
      {"one past the last choice",
       [](engine::SettingsStore& s) {
         s.setInt("Fullscreen", 2);
         s.setInt("WindowSize", kWindowSizeCount);
         s.setInt("VSync", 2);
         s.setInt("GraphicsQuality", 3);
       },
       kDefaultMode, QualityLevel::High},
      {"negative", each([](engine::SettingsStore& s, const char* n) { s.setInt(n, -1); }), kDefaultMode,
       QualityLevel::High},
      {"the largest int", each([](engine::SettingsStore& s, const char* n) { s.setInt(n, std::numeric_limits<int>::max()); }),
       kDefaultMode, QualityLevel::High},
      {"the smallest int", each([](engine::SettingsStore& s, const char* n) { s.setInt(n, std::numeric_limits<int>::min()); }),
       kDefaultMode, QualityLevel::High},
      {"floats under the names", each([](engine::SettingsStore& s, const char* n) { s.setFloat(n, 1.0f); }), kDefaultMode,
       QualityLevel::High},
      {"text under the names", each([](engine::SettingsStore& s, const char* n) { s.setString(n, "LOW"); }), kDefaultMode,
       QualityLevel::High},
  };
  for (const Case& c : cases) {
    auto s = engine::SettingsStore::inMemory();
    c.store(*s);
    EXPECT_EQ(storedDisplayMode(*s), c.mode) << c.what;
    EXPECT_EQ(storedQuality(*s), c.quality) << c.what;
  }
}

TEST(DisplayOptionsTest, TheQualityChoiceReachesTheRendererHeadless) {
  engine::Engine engine;
  auto& render = engine.addModule<engine::RenderModule>();
  render.setBuildsFramesWithoutBackend(false);  // as a headless run
  EXPECT_EQ(render.quality().level, QualityLevel::High);

  chooseQuality(engine, QualityLevel::Low);
  EXPECT_EQ(keys::GraphicsQuality.get(engine.settings()), 0);
  const engine::RenderQuality& low = render.quality();
  EXPECT_EQ(low.level, QualityLevel::Low);
  // Only the direction is fixed here, so the figures behind Low can be tuned while it draws less
  // than full quality.
  EXPECT_LT(low.resolutionScale, 1.0f);
  EXPECT_LT(low.lightsPerObject, engine::RenderModule::kMaxPointLights);
  EXPECT_GT(low.smallPropDistance, 0.0f);

  // The cast compiles although no level has this number, so the check has to happen at run time.
  chooseQuality(engine, static_cast<QualityLevel>(7));  // not a level: the sound default
  EXPECT_EQ(render.quality().level, QualityLevel::High);
  EXPECT_EQ(render.quality().resolutionScale, 1.0f);
  engine.frame(1.0 / 60);  // nothing to draw on: nothing breaks
}

// A size the command line gave stays while the player changes something else, and each change
// is a new request for the window.
TEST(DisplayOptionsTest, AChoiceChangesOnlyItsOwnPartOfTheWindowAndIsStored) {
  engine::Engine engine;
  // This size is not in the list and not in the store, so a choice that rebuilt the whole mode
  // from stored values would show up as 1280x720.
  engine.device().setDisplayMode({800, 600, false, true});
  // Taken after the mode is set, so that only the three choices below are counted.
  const auto requests = engine.device().displayRequests();

  chooseVsync(engine, false);
  EXPECT_EQ(engine.device().displayMode(), (DisplayMode{800, 600, false, false}));
  chooseFullscreen(engine, true);
  EXPECT_EQ(engine.device().displayMode(), (DisplayMode{800, 600, true, false}));
  chooseWindowSize(engine, 1);
  EXPECT_EQ(engine.device().displayMode(), (DisplayMode{1600, 900, true, false}));
  EXPECT_EQ(engine.device().displayRequests(), requests + 3);
  EXPECT_EQ(storedDisplayMode(engine.settings()), (DisplayMode{1600, 900, true, false}));

  chooseWindowSize(engine, 9);  // not a size of the list
  // The fallback is what gets stored, not the 9, so the next start agrees with the window.
  EXPECT_EQ(keys::WindowSize.get(engine.settings()), 0);
  EXPECT_EQ(engine.device().displayMode().width, 1280);
}

}  // namespace
