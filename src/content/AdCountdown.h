#pragma once
#include "engine/core/Engine.h"

namespace content {

// The play scenes' timed interstitial: a `GamePlayAdManager` with its "Ad Loading In N" label,
// on a canvas of its own above the driving HUD so it shows whatever panel is up.
void addGamePlayAdManager(engine::Scene& scene);

}  // namespace content
