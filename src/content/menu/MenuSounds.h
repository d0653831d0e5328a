#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "game/menu/MainManager.h"

namespace content::menu {

// The click, gift and applause sources for the manager, the menu music, and the volume manager
// on the settings sliders.
void addMenuSounds(engine::Scene& scene, game::MainManager& manager, engine::Slider& music, engine::Slider& effects);

}  // namespace content::menu
