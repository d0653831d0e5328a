#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace app {

// The analytics events really sent, oldest first.
nlohmann::json analyticsEventsJson(engine::Engine& engine);
// The ads: "shown" (every impression, "<format> <unit id>"), "onScreen" (the inline ads and
// the full-screen one now up), "loadingOverlay", "noInternetNotice", "consentForm".
nlohmann::json adsJson(engine::Engine& engine);

}  // namespace app
