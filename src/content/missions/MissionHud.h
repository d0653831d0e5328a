#pragma once
#include "engine/core/Scene.h"

namespace game {
class HudMeter;
class ParkingOverlay;
}  // namespace game

namespace content {

// The mission widgets of the driving HUD; each starts hidden and its mission shows it.
struct MissionHud {
  engine::Ref<game::HudMeter> busted;    // "BUSTED": drains while the player keeps close to a suspect
  engine::Ref<game::HudMeter> security;  // "SECURITY": the escorted car's safety
  engine::Ref<game::ParkingOverlay> parking;
};

// Adds the busted and security meters (centred, under the level's task and instruction
// lines) to `meters` and the parking overlay (right, above the pedals) to `overlays`, nodes
// of a HUD canvas in the 1920 x 1080 reference frame. The parking overlay stays up into the
// end cutscene that parking starts, so it may go where the driving-only meters do not.
MissionHud addMissionHud(engine::SceneObject& meters, engine::SceneObject& overlays);

}  // namespace content
