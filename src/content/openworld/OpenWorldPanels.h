#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {
class GameplayManager;
}

namespace content {

// The open world's own screens, wired to `manager`: the in-play HUD with the button that
// brings the task pop-up back, the letter-box frame with the intro's rewarded speed-up, the
// fade, the briefing (with its first-time training part), the pause, task-complete and
// task-failed panels, the task pop-up with its auto-accept countdown over everything else, and
// the loading screen of a restart. Returns the countdown's text for the timer.
engine::Text& buildOpenWorldPanels(engine::Scene& scene, game::GameplayManager& manager);

}  // namespace content
