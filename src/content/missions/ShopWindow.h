#pragma once
#include "engine/core/Scene.h"

namespace content {

// A shop front with a big display window that the stolen car smashes through: frame,
// awning, sign and goods on display, the pane "Glass", the hidden shards "BreakParticles",
// and a trigger volume over the pane carrying the window's breakthewindow. Origin on the
// pavement at the middle of the window, the street on its +z side.
engine::SceneObject& buildShopWindow(engine::Scene& scene, engine::SceneObject* parent = nullptr);

}  // namespace content
