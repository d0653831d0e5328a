#pragma once
// The builders of the menu scene's parts; MenuScene.cpp puts them together.
#include <utility>

#include "content/menu/MenuKit.h"
#include "engine/render/Animation.h"

namespace content::menu {

// The screens of the menu canvas, made first (in drawing order) so any button can lead to any.
struct MenuScreens {
  engine::SceneObject* rewards = nullptr;
  engine::SceneObject* main = nullptr;
  engine::SceneObject* settings = nullptr;
  engine::SceneObject* display = nullptr;  // over the settings, opened from them
  engine::SceneObject* exit = nullptr;
  engine::SceneObject* garage = nullptr;
  engine::SceneObject* modes = nullptr;
  engine::SceneObject* arcadeLevels = nullptr;
  engine::SceneObject* storyLevels = nullptr;
  engine::SceneObject* loading = nullptr;
};

void buildRewardsPanel(const MenuScreens& screens, const MenuWiring& wiring, game::MainManager& manager);
void buildMainPanel(const MenuScreens& screens, const MenuWiring& wiring, game::MainManager& manager);
// Returns the music and effects sliders for the volume manager.
std::pair<engine::Slider*, engine::Slider*> buildSettingsPanel(const MenuScreens& screens, const MenuWiring& wiring,
                                                               game::MainManager& manager);
void buildDisplayPanel(const MenuScreens& screens, const MenuWiring& wiring);
void buildExitPanel(const MenuScreens& screens, const MenuWiring& wiring);
// One page marker per car.
void buildGaragePanel(const MenuScreens& screens, const MenuWiring& wiring, game::MainManager& manager, int carCount);
void buildModePanel(const MenuScreens& screens, const MenuWiring& wiring, game::MainManager& manager);
void buildLevelSelections(const MenuScreens& screens, const MenuWiring& wiring, game::MainManager& manager);
// The loading screen's animation, for the scene loader.
engine::Animation& buildLoadingScreen(const MenuScreens& screens);
// The privacy notice on its own canvas above everything.
void buildPrivacyNotice(engine::Scene& scene, const MenuWiring& wiring, game::MainManager& manager);

}  // namespace content::menu
