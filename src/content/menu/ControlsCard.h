#pragma once
#include "engine/core/Engine.h"

namespace content::menu {

// Fills `screen` (a hidden full-screen screen) with the controls card: every driving action
// with its keys, its gamepad input and the on-screen control that does the same, and what the
// on-screen controls do. `editable`: a tap on a key or gamepad cell rebinds it and RESET brings
// back the defaults; otherwise it is the controls help. BACK, or `openedFrom` going, closes it.
void buildControlsCard(engine::SceneObject& screen, engine::SceneObject& openedFrom, bool editable);

}  // namespace content::menu
