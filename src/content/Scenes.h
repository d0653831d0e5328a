#pragma once
#include "engine/core/Engine.h"

namespace game {
class AdsManager;
}

namespace content {

// Registers the five scenes of the build list (0 splash, 1 menu, 2 open world, 3 arcade,
// 4 story) and the fixture scenes that can be started by name, and sets the game's mix levels.
void registerScenes(engine::Engine& engine);

// The scene-persistent ads manager, as the splash scene carries it. Starting in a later
// scene creates it first so that every caller finds one.
game::AdsManager& createAdsManager(engine::Scene& scene);

void buildSplashScene(engine::Scene& scene);
void buildMenuScene(engine::Scene& scene);
void buildOpenWorldScene(engine::Scene& scene);
void buildArcadeScene(engine::Scene& scene);
void buildStoryScene(engine::Scene& scene);
// The car's test track fixture, started with `patrol --scene track`.
void buildTrackScene(engine::Scene& scene);

}  // namespace content
