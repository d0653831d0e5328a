/*
 * Ties each scene's id and name to the function that builds it, after setting the mix trims;
 * nothing is built here.
 */
#include "content/Scenes.h"

#include "content/audio/MixLevels.h"
#include "content/city/CityScene.h"
#include "content/missions/MissionFixtures.h"
#include "engine/audio/AudioModule.h"
#include "game/shell/ModeId.h"

namespace content {

void registerScenes(engine::Engine& engine) {
  // Without an audio module the pointer is null: the mix levels are skipped and the scenes are
  // still registered.
  if (auto* audio = engine.module<engine::AudioModule>()) setMixLevels(audio->mixer());
  auto& s = engine.scenes();
  s.registerScene(game::scenes::kSplash, "splash", buildSplashScene);
  s.registerScene(game::scenes::kMenu, "menu", buildMenuScene);
  s.registerScene(game::scenes::kOpenWorld, "openworld", buildOpenWorldScene);
  s.registerScene(game::scenes::kArcade, "arcade", buildArcadeScene);
  s.registerScene(game::scenes::kStory, "story", buildStoryScene);
  // Fixtures get a name but no id, so they stay outside the numbered build list.
  s.registerFixture("track", buildTrackScene);
  s.registerFixture("city", buildCityFixture);
  s.registerFixture("districts", buildDistrictsFixture);
  s.registerFixture("props", buildPropsScene);
  s.registerFixture("propsdrive", buildPropsDriveScene);
  s.registerFixture("briefing", buildBriefingScene);
}

}  // namespace content
