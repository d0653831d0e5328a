#pragma once
#include "engine/core/Scene.h"

namespace content {

// The briefing room's TV on its cabinet, showing the news: a studio with the anchor, the
// "NEWS" logo, a red breaking-news band with a ticker, and a picture of the chase. The
// screen lights itself. Origin on the floor under the cabinet, the screen facing +z; the
// screen is the child "Screen" (about 1.6 x 0.9 m, its centre 1.35 m up).
engine::SceneObject& buildNewsTv(engine::Scene& scene, engine::SceneObject* parent = nullptr);

}  // namespace content
