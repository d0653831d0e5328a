/*
 * Sets the town's time of day and checks what reaches the renderer: sky, fog, sun strength and the
 * glowing draw items. The fixture builds the town, gives its lighting component a sun and adds a
 * camera. Tests then either open at a time with startAt or turn toward one with setTimeOfDay, and
 * must run frames before they read the result. The last two tests need no engine and check the
 * words for the times and the share of lit windows.
 */
#include <gtest/gtest.h>

#include "CityTestSupport.h"
#include "content/city/CityScene.h"
#include "content/city/BuildingWindows.h"
#include "content/city/GlowMeshes.h"
#include "content/city/TownLighting.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"

using content::TimeOfDay;
using content::TownLighting;

namespace {

// Reduces a colour to one number so that two can be ordered: (0.2, 0.3, 0.5) gives 1. With no
// negative channels, 0 means black.
float brightness(engine::Color c) { return c.r + c.g + c.b; }

struct TimeOfDayTest : ::testing::Test {
  engine::Engine engine;
  engine::RenderModule& render = engine.addModule<engine::RenderModule>();
  TownLighting* lighting = nullptr;
  engine::Light* sun = nullptr;

  void SetUp() override {
    // Has to come before the scene is loaded. Without a backend the town would otherwise be built
    // with no meshes or glows, and glowsDrawn would have nothing to count.
    render.setBuildsFramesWithoutBackend(true);
    engine.scenes().loadScene(engine.scenes().registerFixture("town", [this](engine::Scene& scene) {
      lighting = content::buildCity(scene, shippedCity()).getComponent<TownLighting>();
      auto& o = scene.createObject("Sun");
      sun = &o.addComponent<engine::Light>();
      sun->type = engine::LightType::Directional;
      // The sun is created after the town, so the lighting is told of it here. The tests rely on
      // this link when they expect the sun's intensity to follow the time.
      lighting->sun = *sun;
      scene.createObject("Eye").addComponent<engine::Camera>();
    }));
    engine.frame(1.0 / 60);
  }
  // Rounds up to whole steps of a tenth: 0.25 seconds runs three frames, 0.3 seconds in all.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) engine.frame(0.1);
  }
  int glowsDrawn() const {
    int n = 0;
    for (const engine::DrawItem& i : render.frame().items) n += i.glow ? 1 : 0;
    return n;
  }
};

}  // namespace

// What a scene gets at each time of day: the sky and the sun dim toward the night, and the
// lamps, windows and headlamps glow from dusk on; by day they are not drawn at all.
TEST_F(TimeOfDayTest, EachTimeOfDayLightsTheTownItsOwnWay) {
  struct Case {
    TimeOfDay time;
    bool lampsLit;
  };
  // Starting values that any real reading beats, so the first case passes its comparisons. The
  // lamps start below zero because by day they are exactly 0.
  float lastSky = 1e9f, lastSun = 1e9f, lastLamps = -1.0f;
  // The order matters: each time is compared with the one before it, from brightest to darkest.
  for (const Case c : {Case{TimeOfDay::Day, false}, Case{TimeOfDay::Dusk, true}, Case{TimeOfDay::Night, true}}) {
    lighting->startAt(c.time);
    // startAt sets the time, but the draw items read below are those of the latest frame, so one
    // has to follow.
    engine.frame(1.0 / 60);
    const char* name = content::nameOf(c.time);
    EXPECT_EQ(lighting->timeOfDay(), c.time);
    EXPECT_FALSE(lighting->turning()) << name << ": a scene opens at its time at once";
    const float sky = brightness(render.environment().skyColor);
    EXPECT_LT(sky, lastSky) << name;
    EXPECT_LT(sun->intensity, lastSun) << name;
    EXPECT_EQ(render.frame().sun.intensity, sun->intensity) << name;
    EXPECT_EQ(render.environment().fogColor, lighting->light().fog) << name;
    const float lamps = brightness(lighting->glow->color);
    EXPECT_EQ(lamps > 0, c.lampsLit) << name;
    // Glows that are out must be missing from the draw list, not drawn in black.
    EXPECT_EQ(glowsDrawn() > 0, c.lampsLit) << name;
    EXPECT_GT(lamps, lastLamps) << name << ": brighter toward the night";
    lastSky = sky;
    lastSun = sun->intensity;
    lastLamps = lamps;
  }
}

// A change of time while the scene runs (the open world's next task) turns the light over a
// few seconds; asking for the time it is already changes nothing.
TEST_F(TimeOfDayTest, TheEveningFallsOverTheTurnAndTheMorningComesBack) {
  lighting->startAt(TimeOfDay::Day);
  const content::TownLight day = content::townLightAt(TimeOfDay::Day), night = content::townLightAt(TimeOfDay::Night);
  lighting->setTimeOfDay(TimeOfDay::Day);
  EXPECT_FALSE(lighting->turning());

  lighting->setTimeOfDay(TimeOfDay::Night);
  EXPECT_TRUE(lighting->turning());
  // Halfway, the sky must lie strictly between its two ends. The lamp bounds below are wide, so
  // they fix neither the exact step reached nor the shape of the turn.
  run(TownLighting::kTurnSeconds * 0.5f);
  const float halfway = brightness(render.environment().skyColor);
  EXPECT_LT(halfway, brightness(day.sky));
  EXPECT_GT(halfway, brightness(night.sky));
  EXPECT_GT(lighting->light().lamps, 0.1f);
  EXPECT_LT(lighting->light().lamps, 0.9f);
  // The extra 0.2 seconds makes up for step rounding, so the turn is surely over. The comparisons
  // after it are exact: the light must land on the night values, not just come near them.
  run(TownLighting::kTurnSeconds * 0.5f + 0.2f);
  EXPECT_FALSE(lighting->turning());
  EXPECT_EQ(render.environment().skyColor, night.sky);
  EXPECT_EQ(lighting->light().lamps, 1.0f);

  lighting->setTimeOfDay(TimeOfDay::Day);
  run(TownLighting::kTurnSeconds + 0.2f);
  EXPECT_EQ(render.environment().skyColor, day.sky);
  EXPECT_EQ(brightness(lighting->glow->color), 0.0f);
  EXPECT_EQ(glowsDrawn(), 0);
}

TEST(TimeOfDayWords, TheLevelFilesWordsNameTheTimes) {
  for (TimeOfDay t : {TimeOfDay::Day, TimeOfDay::Dusk, TimeOfDay::Night})
    EXPECT_EQ(content::timeOfDayNamed(content::nameOf(t)), t);
  // The match is exact: an empty word, a capital, a synonym or a trailing space names no time.
  for (const char* word : {"", "Night", "evening", "day "}) EXPECT_FALSE(content::timeOfDayNamed(word)) << word;
}

// Some windows are lit, never all, and the same ones each time the town is built.
TEST(LitWindows, SomeOfTheWindowsTheSameEachTime) {
  const content::City& city = shippedCity();
  std::vector<const content::Building*> all;
  for (const content::Building& b : city.buildings) all.push_back(&b);
  const auto lit = content::citymesh::nightGlow(city, {}, all, {}), again = content::citymesh::nightGlow(city, {}, all, {});
  std::size_t windows = 0;
  for (const content::Building* b : all)
    content::citymesh::forEachWindow(*b, city.config.floorHeight, [&](const auto&) { ++windows; });
  // A lit window is one panel of two triangles, so six indices: 600 indices are 100 panels.
  const std::size_t litPanels = lit->indices().size() / 6;
  // Both bounds use whole-number division. For 100 windows they allow 34 to 74 lit ones.
  EXPECT_GT(litPanels, windows / 3);
  EXPECT_LT(litPanels, windows * 3 / 4);
  EXPECT_EQ(lit->vertices().size(), again->vertices().size());
}
