#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {
class GameplaylevelManager;
}

namespace content {

// The level scenes' own screens, wired to `manager`: the in-play HUD (countdown, task and
// instruction lines, pause button), the letter-box frame with the intro's skip and speed-up
// buttons, the fade, and the briefing, pause, complete, new-car and failed panels. Sets the
// manager's fields for every one of them; `heading` names the level on the briefing. Returns
// the countdown's text for the timer.
engine::Text& buildLevelPanels(engine::Scene& scene, game::GameplaylevelManager& manager, const std::string& heading);

}  // namespace content
