#pragma once
#include "content/missions/MissionHud.h"
#include "engine/core/Engine.h"

namespace content {

// The missions' own canvas over the driving HUD: the busted and security meters, the parking
// overlay, the arrest overlay ("BUSTED!") and the scanning panel, each hidden until its
// mission shows it.
struct MissionOverlays {
  MissionHud hud;
  engine::Ref<engine::SceneObject> bustedui;
  engine::Ref<engine::SceneObject> scanningpannel;  // carries its pulse animation
};
MissionOverlays buildMissionOverlays(engine::Scene& scene);

}  // namespace content
